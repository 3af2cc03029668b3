// Re-entry: through the cockpit windows the shuttle dives into the air and a
// sheath of glowing plasma streams past. Dragging the mouse turns the head.

#define TAU 6.2831853

float hash12(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

// smooth read of the 256-texel noise tile
float tap(vec2 p)
{
    vec2 q = p * 256.0 - 0.5;
    vec2 i = floor(q);
    vec2 f = fract(q);
    f = f * f * (3.0 - 2.0 * f);
    return texture2D(iChannel0, (i + f + 0.5) / 256.0).r;
}

float fbm(vec2 p)
{
    float v = 0.0;
    float a = 0.55;
    for (int i = 0; i < 4; i++)
    {
        v += a * tap(p);
        p = p * 2.1 + vec2(0.13, 0.41);
        a *= 0.5;
    }
    return v;
}

// noise around the flow centre without a seam: two copies, each faded out
// where its own angle wraps
float ringNoise(float a, float v, float k)
{
    float b = a > 0.0 ? a - 3.14159265 : a + 3.14159265;
    float n1 = fbm(vec2(a / TAU * k, v));
    float n2 = fbm(vec2(b / TAU * k + 0.5, v + 0.37));
    return mix(n1, n2, smoothstep(0.25, 0.75, abs(a) / 3.14159265));
}

// fire ramp: dark red, orange, yellow-white, with an ionised violet fringe
vec3 plasmaRamp(float x)
{
    vec3 c = vec3(0.0);
    c = mix(c, vec3(0.5, 0.04, 0.02), smoothstep(0.0, 0.3, x));
    c = mix(c, vec3(1.0, 0.35, 0.05), smoothstep(0.25, 0.55, x));
    c = mix(c, vec3(1.0, 0.8, 0.45), smoothstep(0.5, 0.8, x));
    c = mix(c, vec3(1.0, 0.97, 0.9), smoothstep(0.8, 1.0, x));
    return c;
}

float sdBox(vec2 p, vec2 b)
{
    vec2 d = abs(p) - b;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;
    float px = 1.0 / res.y;

    // head turn from the mouse while a button is held
    float held = step(0.5, iMouse.x + iMouse.y);
    vec2 look = held * (iMouse.xy / res - 0.5) * vec2(0.5, 0.3);

    // buffeting grows with the heat
    float heat = smoothstep(0.0, 1.2, t);
    vec2 jolt = (vec2(tap(vec2(t * 3.1, 0.2)), tap(vec2(0.7, t * 2.9))) - 0.5) * 0.02 * (0.4 + heat);
    vec2 cuv = uv + jolt;

    // outside view: flow lines streaming out from the stagnation point
    vec2 q = cuv + look - vec2(0.0, 0.12);
    float r = length(q);
    float a = atan(q.y, q.x);
    float lr = log(r + 0.02);
    float speed = 1.0 + 1.6 * heat;
    float v = lr * 0.05 - t * speed * 0.04;
    float warp = ringNoise(a, v * 0.25, 0.3);
    float streaks = fbm(vec2(a / TAU * 1.0 + warp * 0.03, lr * 0.018 - t * speed * 0.02));
    float bands = ringNoise(a + warp * 0.5, v * 0.45, 0.12);
    float sheath = smoothstep(0.25, 0.85, streaks * 0.6 + bands * 0.7 + warp * 0.2 - 0.25);
    // brighter toward the shock front at the centre and with time
    float front = exp(-r * 2.2) * 0.8;
    float x = clamp(sheath * (0.45 + 0.4 * heat) * smoothstep(0.0, 0.35, r) + front * heat, 0.0, 1.2);
    vec3 outside = plasmaRamp(x);
    outside += vec3(0.6, 0.25, 0.9) * smoothstep(0.45, 0.7, streaks) * smoothstep(0.2, 0.9, r) * 0.35;
    outside += vec3(1.0, 0.9, 0.8) * pow(front, 2.0) * heat;

    // glass shimmer: slight refraction and a faint grime layer
    float grime = tap(uv * 0.7 + 0.3);
    outside *= 0.85 + 0.25 * grime;

    // cockpit frame: two forward panes divided by a centre post, an overhead panel
    vec2 f = uv;
    vec2 pl = f - vec2(-0.42, 0.08);
    pl.x += pl.y * 0.25;
    vec2 pr = f - vec2(0.42, 0.08);
    pr.x -= pr.y * 0.25;
    float paneL = sdBox(pl, vec2(0.38, 0.22)) - 0.04;
    float paneR = sdBox(pr, vec2(0.38, 0.22)) - 0.04;
    float panes = min(paneL, paneR);
    float glass = smoothstep(px * 1.5, -px * 1.5, panes);

    // cabin interior: dark frame lit by the orange glow through the windows
    float glowIn = exp(-max(panes, 0.0) * 6.0);
    vec3 cabin = vec3(0.02, 0.018, 0.02) + vec3(0.6, 0.22, 0.06) * glowIn * (0.2 + 0.4 * heat);
    // rim light on the frame edges
    cabin += vec3(1.0, 0.45, 0.1) * smoothstep(0.02, 0.0, abs(panes - 0.008)) * 0.3 * (0.5 + heat);
    // console with blinking lamps along the bottom
    float console = smoothstep(-0.3, -0.32, uv.y);
    vec2 lampC = vec2(fract(uv.x * 9.0) - 0.5, uv.y + 0.4);
    float lampId = floor(uv.x * 9.0);
    float lamp = smoothstep(0.03, 0.015, length(lampC * vec2(1.0 / 9.0, 1.0) * 9.0 * 0.1));
    float on = step(0.5, fract(hash12(vec2(lampId, 1.0)) + t * (0.5 + hash12(vec2(lampId, 2.0)) * 2.0)));
    vec3 lampCol = mix(vec3(1.0, 0.2, 0.1), vec3(1.0, 0.75, 0.2), hash12(vec2(lampId, 3.0)));
    cabin = mix(cabin, vec3(0.04, 0.035, 0.04), console * 0.8);
    cabin += lampCol * lamp * on * console * 0.9;

    vec3 col = mix(cabin, outside, glass);
    // reflection of the console in the lower glass
    col += vec3(0.25, 0.12, 0.04) * glass * smoothstep(-0.05, -0.15, uv.y) * 0.3;

    // peak heating: a white surge just before the cut
    float surge = smoothstep(1.2, 1.5, t);
    col = mix(col, vec3(1.0, 0.8, 0.6), surge * (0.2 + 0.5 * glass));

    // grade, vignette, quick fade in
    col = 1.0 - exp(-col * 1.4);
    col *= 1.0 - 0.5 * dot(uv, uv);
    col *= smoothstep(0.0, 0.15, t);
    col += (hash12(gl_FragCoord.xy + t) - 0.5) / 255.0;

    gl_FragColor = vec4(col, 1.0);
}
