// Orbital threat: the tactical view of the home planet turning below the
// station. Hostile contacts appear on the rim and close in along their arcs,
// the targeting computer locks each one, and the defences arm in red.
// A terminal feed runs in the corner.

#define PI  3.14159265
#define TAU 6.2831853

float hash12(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

float sdBox(vec2 p, vec2 b)
{
    vec2 d = abs(p) - b;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

float sdSegment(vec2 p, vec2 a, vec2 b)
{
    vec2 pa = p - a;
    vec2 ba = b - a;
    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h);
}

// screen position of contact i at time t: enters at the rim, spirals inward
vec2 contactPos(float i, float t, out float alive)
{
    float start = 2.0 + i * 0.7;
    float k = clamp((t - start) / 7.0, 0.0, 1.0);
    alive = step(start, t);
    float a0 = hash12(vec2(i, 7.0)) * TAU;
    float a = a0 + (0.9 + 0.4 * hash12(vec2(i, 3.0))) * k * (hash12(vec2(i, 5.0)) > 0.5 ? 1.0 : -1.0);
    float r = mix(0.95, 0.5, k * (2.0 - k));
    return vec2(cos(a), sin(a) * 0.62) * r;
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;
    float px = 1.0 / res.y;
    float wide = res.x / res.y;

    float arm = smoothstep(9.0, 9.4, t);
    float alarm = arm * (0.5 + 0.5 * sin(t * 12.0));

    // planet seen from high orbit: ray against a sphere
    vec2 pc = uv - vec2(0.0, -0.02);
    float R = 0.36;
    vec3 col = vec3(0.0, 0.01, 0.02);
    // faint starfield behind the display
    vec2 sp = uv * 70.0;
    vec2 sc = floor(sp);
    col += vec3(0.6, 0.7, 0.9) * step(0.96, hash12(sc)) * smoothstep(0.2, 0.0, length(fract(sp) - 0.5)) * 0.5;
    float pr = length(pc) / R;
    vec3 lightDir = normalize(vec3(-0.7, 0.35, 0.6));
    if (pr < 1.0)
    {
        vec3 n = vec3(pc / R, sqrt(1.0 - pr * pr));
        // tilt the axis a little and spin
        float tilt = 0.35;
        vec3 w = vec3(n.x, cos(tilt) * n.y - sin(tilt) * n.z, sin(tilt) * n.y + cos(tilt) * n.z);
        float lon = atan(w.x, w.z) / TAU + t * 0.012;
        float lat = asin(clamp(w.y, -1.0, 1.0)) / PI + 0.5;
        vec3 ground = texture2D(iChannel2, vec2(lon, 1.0 - lat)).rgb;
        float diff = max(dot(n, lightDir), 0.0);
        float day = smoothstep(-0.1, 0.3, dot(n, lightDir));
        vec3 surf = ground * (diff * 1.3 + 0.03);
        // night side: city lights picked from the bright land tones
        // land is where the map is less blue than green or red
        float land = smoothstep(-0.02, 0.06, max(ground.g, ground.r) - ground.b);
        vec2 cc = floor(vec2(fract(lon) * 420.0, lat * 210.0));
        float clump = smoothstep(0.45, 0.7, texture2D(iChannel0, vec2(lon, lat) * vec2(6.0, 3.0)).r);
        float cities = step(0.82, hash12(cc)) * land * clump;
        surf += vec3(1.0, 0.7, 0.35) * cities * (1.0 - day) * 0.5;
        // atmosphere haze toward the limb
        float limb = pow(1.0 - n.z, 2.5);
        surf = mix(surf, vec3(0.35, 0.6, 1.0) * (0.2 + day), limb * 0.7);
        // under alarm the display tints the globe red
        surf = mix(surf, surf * vec3(1.4, 0.5, 0.45), alarm * 0.5);
        col = mix(col, surf, smoothstep(1.0, 1.0 - 2.0 * px / R, pr));
    }
    // outer glow of the air
    col += vec3(0.3, 0.55, 1.0) * exp(-max(pr - 1.0, 0.0) * 18.0) * step(1.0, pr) * 0.5;

    // holographic overlay: orbit rings, range circles, sweep
    vec3 holo = vec3(0.0);
    vec3 cyan = vec3(0.3, 0.95, 1.0);
    vec3 red = vec3(1.0, 0.2, 0.15);
    vec3 ink = mix(cyan, red, arm);
    vec2 op = vec2(pc.x, pc.y / 0.62);
    float orr = length(op);
    for (int i = 0; i < 3; i++)
    {
        float rr = 0.5 + float(i) * 0.22;
        float ring = smoothstep(px * 1.5, 0.0, abs(orr - rr) * 0.62);
        float dash = step(0.4, fract(atan(op.y, op.x) / TAU * (40.0 + float(i) * 20.0) + t * 0.05 * (float(i) - 1.0)));
        // hide the back half of each ring behind the globe
        float behind = step(0.0, pc.y) * step(pr, 1.0);
        holo += ink * ring * dash * (1.0 - behind) * 0.6;
    }
    float sweepA = mod(atan(op.y, op.x) - t * 1.3, TAU);
    holo += ink * exp(-sweepA * 5.0) * smoothstep(1.15, 0.5, orr) * smoothstep(0.3, 0.6, orr) * step(1.0, pr) * 0.08;

    // contacts: red chevrons with trails, each locked by a closing bracket
    float locked = 0.0;
    for (int i = 0; i < 6; i++)
    {
        float fi = float(i);
        float alive;
        vec2 cp = contactPos(fi, t, alive);
        if (alive < 0.5) continue;
        vec2 prev = contactPos(fi, t - 0.6, alive);
        vec2 d = uv - cp;
        vec2 dir = normalize(cp - prev + 1e-5);
        vec2 q = vec2(dot(d, dir), dot(d, vec2(-dir.y, dir.x)));
        float chevron = max(abs(q.y) * 1.2 + q.x - 0.012, -q.x - 0.012);
        chevron = abs(chevron) - 0.002;
        float blink = 0.6 + 0.4 * step(0.5, fract(t * 3.0 + fi * 0.3));
        holo += red * smoothstep(px * 1.5, 0.0, chevron) * blink * 1.5;
        float trail = sdSegment(uv, prev, cp);
        holo += red * smoothstep(px * 1.5, 0.0, trail) * 0.35;
        // lock-on bracket closes four seconds after the contact appears
        float lockK = smoothstep(2.0 + fi * 0.7 + 3.0, 2.0 + fi * 0.7 + 4.0, t);
        locked += lockK;
        float size = mix(0.09, 0.035, lockK);
        vec2 bq = abs(d) - size;
        float box = abs(max(bq.x, bq.y));
        // keep only the corners of the square outline
        float brk = smoothstep(px * 1.5, 0.0, box) * step(size * 0.6, min(abs(d.x), abs(d.y)));
        vec3 bc = mix(vec3(1.0, 0.85, 0.2), red, lockK);
        holo += bc * brk * smoothstep(2.0 + fi * 0.7 + 0.5, 2.0 + fi * 0.7 + 1.0, t) * (0.7 + 0.3 * sin(t * 20.0) * (1.0 - lockK));
    }

    // grid on the display glass
    vec2 g = abs(fract(uv * 10.0) - 0.5);
    holo += ink * smoothstep(0.49, 0.5, max(g.x, g.y)) * 0.04;

    // terminal feed inset in the lower left
    vec2 tp = (uv - vec2(-0.5 * wide + 0.25, -0.33)) / vec2(0.2, 0.115);
    float frame = sdBox(tp, vec2(1.0));
    if (frame < 0.0)
    {
        vec2 tuv = tp * 0.5 + 0.5;
        vec3 term = texture2D(iChannel5, vec2(tuv.x, 1.0 - tuv.y)).rgb;
        float scan = 0.75 + 0.25 * sin(tuv.y * 231.0 * PI);
        float roll = smoothstep(0.0, 0.05, abs(fract(tuv.y - t * 0.3) - 0.5));
        term *= scan * (0.8 + 0.2 * roll) * (0.9 + 0.1 * hash12(vec2(floor(t * 20.0), 1.0)));
        col = mix(col, term * mix(vec3(1.0), vec3(1.3, 0.6, 0.5), arm), 0.9);
    }
    holo += ink * smoothstep(px * 2.0 / 0.115, 0.0, abs(frame)) * 0.7;

    // status bar: armed defences fill in red along the top edge
    float barY = 0.44;
    float bar = step(abs(uv.y - barY), 0.008) * step(abs(uv.x), 0.6);
    float fill = step(uv.x, mix(-0.6, 0.6, clamp(locked / 6.0, 0.0, 1.0)));
    holo += mix(ink * 0.25, red, fill) * bar;
    float ticks = step(abs(uv.y - barY), 0.016) * step(0.92, fract((uv.x + 0.6) * 10.0)) * step(abs(uv.x), 0.6);
    holo += ink * ticks * 0.5;

    col += holo * smoothstep(0.8, 1.8, t);

    // alarm: red edge pulse and a final flash as the defences arm
    vec2 vq = gl_FragCoord.xy / res - 0.5;
    float edge = smoothstep(0.25, 0.5, max(abs(vq.x), abs(vq.y)));
    col += red * edge * alarm * 0.5;
    col += vec3(1.0, 0.4, 0.3) * exp(-(t - 9.0) * 6.0) * step(9.0, t) * 0.5;

    // display look: scanlines, grade, vignette, fade in
    col *= 0.92 + 0.08 * sin(gl_FragCoord.y * PI * 0.5);
    col = 1.0 - exp(-col * 1.5);
    col *= 1.0 - 0.6 * dot(vq, vq);
    col *= smoothstep(0.0, 1.0, t);
    col += (hash12(gl_FragCoord.xy + t) - 0.5) / 255.0;

    gl_FragColor = vec4(col, 1.0);
}
