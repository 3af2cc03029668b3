// Ignition: the shuttle's engines light on the pad at night. Three plumes
// with shock diamonds roar down into billowing, fire-lit smoke; the frame
// shakes and the craft begins to rise. Unit 0 supplies the turbulence;
// the mouse shifts the camera.

float hash12(vec2 p)
{
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}

float turb(vec2 p)
{
    float a = texture2D(iChannel0, p).r;
    float b = texture2D(iChannel0, p * 2.03 + 0.31).g;
    return a * 0.65 + b * 0.35;
}

// signed horizontal distance to a rocket body of half-width w centred on x = cx,
// from y0 up to y1, with a rounded nose of height nh on top
float rocket(vec2 p, float cx, float w, float y0, float y1, float nh)
{
    float y = p.y;
    float k = clamp((y - y1) / nh, 0.0, 1.0);
    float hw = w * sqrt(max(1.0 - k * k, 0.0));
    float dx = abs(p.x - cx) - hw;
    float dy = max(y0 - y, y - (y1 + nh));
    return max(dx, dy);
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    float thrust = smoothstep(0.1, 1.0, t);
    // camera shake grows with thrust; the mouse pans the view
    vec2 shake = (vec2(hash12(vec2(floor(t * 40.0), 1.0)), hash12(vec2(floor(t * 40.0), 2.0))) - 0.5) * 0.012 * thrust;
    vec2 pan = vec2(0.0);
    if (iMouse.z > 0.0) pan = (iMouse.xy / res - 0.5) * vec2(0.5, 0.3);
    vec2 p = (uv + shake + pan) * 1.7 + vec2(0.0, 0.12);

    // night sky with a glow that spreads as the engines light
    vec3 col = mix(vec3(0.02, 0.03, 0.07), vec3(0.06, 0.05, 0.1), smoothstep(0.5, -0.5, p.y));
    col += vec3(1.0, 0.45, 0.15) * exp(-length(p - vec2(0.0, -0.6)) * 2.0) * 0.6 * thrust;

    // launch tower: a lattice silhouette on the left
    vec2 tp = p - vec2(-0.34, 0.0);
    float tower = step(abs(tp.x), 0.05) * step(p.y, 0.62);
    float lattice = step(0.5, fract((tp.x + tp.y) * 30.0)) * step(0.5, fract((tp.x - tp.y) * 30.0));
    float towerMask = tower * (0.35 + 0.65 * lattice);
    float arm = step(abs(p.y - 0.3), 0.01) * step(-0.34, p.x) * step(p.x, -0.13) * (1.0 - smoothstep(0.5, 1.2, t));
    towerMask = max(towerMask, arm);

    // the shuttle rises slowly at the very end
    float lift = 0.14 * smoothstep(1.2, 2.0, t) * smoothstep(1.2, 2.0, t);
    vec2 sp = p - vec2(0.0, lift);
    float craft = rocket(sp, 0.0, 0.062, -0.28, 0.55, 0.2);
    craft = min(craft, rocket(sp, -0.1, 0.03, -0.3, 0.36, 0.1));
    craft = min(craft, rocket(sp, 0.1, 0.03, -0.3, 0.36, 0.1));
    float isBooster = step(0.07, abs(sp.x));

    // exhaust: three plumes below the nozzles at y = -0.26
    vec3 fire = vec3(0.0);
    for (int i = 0; i < 3; i++) {
        float fx = (float(i) - 1.0) * 0.1;
        vec2 q = sp - vec2(fx, -0.3 + 0.02 * abs(fx) * 10.0 * 0.0);
        float down = max(-q.y, 0.0);
        float len = 0.5 * thrust + 0.2 * thrust * thrust;
        float w = 0.022 + down * 0.22;
        float n = turb(vec2(q.x * 1.5 + fx, q.y * 0.6 + t * 1.7));
        float shape = smoothstep(w, w * 0.3, abs(q.x + (n - 0.5) * down * 0.3)) * step(q.y, 0.0);
        shape *= smoothstep(len, len * 0.3, down);
        float core = smoothstep(w * 0.45, 0.0, abs(q.x)) * smoothstep(len * 0.6, 0.0, down) * step(q.y, 0.0);
        // bright shock diamonds inside the core
        float diamonds = 0.5 + 0.5 * cos(down * 70.0 - t * 4.0);
        diamonds *= smoothstep(0.25, 0.0, down);
        vec3 fc = mix(vec3(1.0, 0.35, 0.08), vec3(1.0, 0.8, 0.45), n);
        fire += fc * shape * (1.0 + 1.5 * n) + vec3(1.0, 0.95, 0.85) * core * (1.5 + diamonds);
    }
    fire *= thrust * (0.9 + 0.1 * hash12(vec2(floor(t * 60.0), 5.0)));

    // smoke billowing sideways across the pad
    float py = p.y + 0.62;
    vec2 sc = vec2(p.x * 0.5, py * 0.8);
    float spread = thrust * (0.35 + t * 0.7);
    float sm = turb(sc * 0.7 + vec2(-t * 0.05 * sign(p.x), -t * 0.08));
    sm = sm * 0.6 + 0.4 * turb(sc * 1.7 + vec2(t * 0.1, 0.0));
    float smokeMask = smoothstep(0.25, 0.0, py - 0.5 * sm * sm - 0.1 * thrust) * smoothstep(spread, spread * 0.4, abs(p.x) - 0.2 * sm);
    smokeMask *= smoothstep(0.35, 0.6, sm + 0.3 * thrust);
    vec3 smokeCol = mix(vec3(0.32, 0.3, 0.3) * (0.6 + sm), vec3(1.0, 0.55, 0.25) * (0.8 + sm), exp(-abs(p.x) * 2.5 - max(py, 0.0) * 4.0) * thrust);

    // compose: sky, tower, fire, craft, smoke
    col = mix(col, vec3(0.01), towerMask * 0.95);
    // the tower catches the fire light
    col += vec3(1.0, 0.4, 0.1) * towerMask * 0.3 * thrust * lattice;
    float craftA = smoothstep(0.003, -0.003, craft);
    vec3 hull = mix(vec3(0.35, 0.18, 0.08), vec3(0.55, 0.55, 0.58), isBooster);
    hull *= 0.25 + 0.35 * smoothstep(-0.1, 0.1, sp.x + 0.03);
    hull += vec3(1.0, 0.5, 0.2) * smoothstep(0.1, -0.3, sp.y) * thrust * 0.6;
    hull += vec3(0.9) * smoothstep(0.006, 0.0, abs(craft)) * 0.15;
    col = mix(col, hull, craftA);
    col = mix(col, smokeCol, smokeMask * 0.9);
    col += fire * (1.0 - 0.45 * smokeMask);
    // ground
    float ground = smoothstep(-0.61, -0.63, p.y);
    col = mix(col, vec3(0.03, 0.02, 0.02) + vec3(0.9, 0.4, 0.1) * thrust * exp(-abs(p.x) * 4.0) * 0.3, ground * (1.0 - smokeMask * 0.8));

    // fade in from the cut, flash of ignition, vignette
    col += vec3(1.0, 0.7, 0.4) * exp(-pow((t - 0.35) * 8.0, 2.0)) * 0.5 * exp(-length(p - vec2(0.0, -0.45)) * 3.0);
    vec2 vuv = gl_FragCoord.xy / res;
    col *= 0.35 + 0.65 * pow(16.0 * vuv.x * vuv.y * (1.0 - vuv.x) * (1.0 - vuv.y), 0.3);
    col = 1.0 - exp(-col * 1.5);
    col += (hash12(gl_FragCoord.xy + t * 60.0) - 0.5) * 0.03;
    gl_FragColor = vec4(clamp(col, 0.0, 1.0), 1.0);
}
