// Touchdown: from the edge of the pad we watch the shuttle come down out of
// the night, under a huge planet (unit 7) hanging in the starry sky (unit 3).
// Its floodlight sweeps the pad, thrusters blaze, dust erupts at touchdown,
// then the engines spool down and the dust settles.

float hash12(vec2 p)
{
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}

float vnoise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash12(i), hash12(i + vec2(1.0, 0.0)), u.x),
               mix(hash12(i + vec2(0.0, 1.0)), hash12(i + vec2(1.0, 1.0)), u.x), u.y);
}

float fbm(vec2 p)
{
    float s = 0.0;
    float a = 0.5;
    for (int i = 0; i < 4; i++) {
        s += a * vnoise(p);
        p = p * 2.03 + 1.7;
        a *= 0.5;
    }
    return s;
}

// distance to a segment, for the craft's outline
float sdSeg(vec2 p, vec2 a, vec2 b)
{
    vec2 pa = p - a;
    vec2 ba = b - a;
    return length(pa - ba * clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0));
}

// side view of the shuttle, nose to the right, in units of its length
float craftShape(vec2 p)
{
    // fuselage: a long rounded body
    vec2 q = p;
    q.y -= 0.03 * smoothstep(0.1, 0.5, q.x);
    float body = length(q * vec2(1.0, 3.2)) - 0.5;
    body = max(body, -q.x - 0.46);
    // delta wing under the rear half and a tail fin
    float wing = max(max(-p.y - 0.05, p.y + 0.6 * p.x - 0.02), -p.x - 0.45);
    wing = max(wing, p.y - 0.01);
    float fin = max(max(-p.y + 0.05, p.x + 0.12 + 0.5 * (p.y - 0.05)), -p.x - 0.44);
    fin = max(fin, p.y - 0.32);
    return min(body, min(wing, fin));
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    // descent: fast at first, flaring before touchdown at 10.5 s
    float td = 10.5;
    float k = clamp(t / td, 0.0, 1.0);
    float descent = 1.0 - pow(1.0 - k, 2.2);
    vec2 cpos = mix(vec2(0.55, 0.45), vec2(0.05, -0.14), descent);
    float scale = mix(0.12, 0.62, descent);
    float landed = step(td, t);
    float thrust = (1.0 - landed) + landed * exp(-(t - td) * 1.2);
    float impact = exp(-max(t - td, 0.0) * 1.5) * landed;

    // camera shake at touchdown
    vec2 shake = (vec2(vnoise(vec2(t * 30.0, 1.0)), vnoise(vec2(t * 30.0, 7.0))) - 0.5) * 0.02 * impact;
    vec2 p = uv + shake;

    // sky: stars (unit 3) and the great planet (unit 7, with alpha)
    float horizon = -0.2;
    vec2 suv = gl_FragCoord.xy / res;
    vec3 col = texture2D(iChannel3, vec2(suv.x, 1.0 - suv.y)).rgb * 0.9;
    col += vec3(0.05, 0.06, 0.12) * smoothstep(0.4, horizon, p.y);
    vec2 puv = (p - vec2(-0.42, 0.24)) / vec2(1.05 * 1.7778, 1.05) + 0.5;
    if (puv.x > 0.0 && puv.x < 1.0 && puv.y > 0.0 && puv.y < 1.0) {
        vec4 planet = texture2D(iChannel7, vec2(puv.x, 1.0 - puv.y));
        col = mix(col, planet.rgb * 0.85, planet.a);
    }

    // ground: the dark plain with rows of pad lights running to the horizon
    if (p.y < horizon) {
        float depth = 0.12 / (horizon - p.y);
        vec2 g = vec2(p.x * depth * 8.0, depth * 8.0);
        vec3 ground = vec3(0.03, 0.028, 0.03) * (0.6 + 0.4 * fbm(g * vec2(0.5, 1.5)));
        // two rows of edge lights converging on the horizon
        vec2 lw = vec2(abs(abs(g.x) - 3.0), abs(fract(g.y * 0.5) - 0.5) * 2.0);
        float lamp = smoothstep(0.03, 0.0, length(lw) / g.y);
        float blink = 0.6 + 0.4 * step(0.5, fract(t * 0.7 - g.y * 0.1));
        ground += vec3(0.3, 0.9, 1.0) * lamp * blink * 1.2;
        // painted pad markings
        float mark = smoothstep(0.06, 0.0, abs(abs(g.x) - 2.6)) * 0.6;
        ground += vec3(0.5, 0.45, 0.2) * mark * 0.08;
        col = ground;
        // the floodlight pool on the pad beneath the craft
        float below = exp(-pow((p.x - cpos.x) / (0.12 + 0.5 * scale), 2.0) - pow((p.y - horizon + 0.12 * (1.0 - descent) + 0.05) * 9.0, 2.0));
        col += vec3(1.0, 0.85, 0.6) * below * (0.3 + 0.9 * descent) * (0.2 + thrust * 0.8);
    }
    // a faint glow along the horizon
    col += vec3(0.15, 0.12, 0.2) * exp(-abs(p.y - horizon) * 30.0);

    // floodlight cone from the craft to the ground
    vec2 cp = (p - cpos) / scale;
    float groundY = horizon - 0.05;
    float coneH = cpos.y - groundY;
    float cy = (cpos.y - p.y) / max(coneH, 0.01);
    float coneW = 0.03 + cy * (0.1 + 0.3 * scale);
    float cone = step(0.0, cy) * step(cy, 1.0) * smoothstep(coneW, coneW * 0.2, abs(p.x - cpos.x - 0.02 * scale));
    col += vec3(1.0, 0.9, 0.7) * cone * 0.12 * (0.3 + thrust) * (1.0 - 0.5 * cy);

    // thruster plumes under the wing
    vec2 tp = cp - vec2(-0.05, -0.1);
    float plume = exp(-abs(tp.x) * 18.0 / (1.0 + max(-tp.y, 0.0) * 4.0)) * smoothstep(0.0, -0.05, tp.y) * exp(max(tp.y, -2.0) * 3.5 / (0.4 + thrust));
    col += vec3(0.5, 0.7, 1.0) * plume * thrust * 1.4;
    col += vec3(0.9, 0.95, 1.0) * exp(-dot(tp, tp) * 400.0) * thrust * 2.0;

    // the craft itself: dark hull, rim-lit by the planet and its own lights
    float d = craftShape(cp);
    float px = 2.0 / (res.y * scale);
    float inside = smoothstep(px, -px, d);
    vec3 hull = vec3(0.07, 0.075, 0.09) + vec3(0.25, 0.35, 0.5) * smoothstep(-0.05, 0.0, d) * 0.7 * smoothstep(-0.1, 0.1, cp.y + 0.05);
    // panel lines along the hull
    hull *= 0.85 + 0.15 * step(0.5, fract(cp.x * 12.0));
    hull += vec3(0.6, 0.4, 0.25) * smoothstep(0.0, -0.12, cp.y) * thrust * 0.25;
    // cockpit windows
    hull += vec3(0.4, 0.8, 1.0) * smoothstep(0.02, 0.0, length((cp - vec2(0.36, 0.06)) * vec2(1.0, 3.0)) - 0.04) * 0.8;
    col = mix(col, hull, inside);
    // nav lights: red on the fin, green on the wing tip, strobe on the nose
    float blinkA = step(0.85, fract(t * 1.1));
    col += vec3(1.0, 0.15, 0.1) * exp(-dot(cp - vec2(-0.4, 0.32), cp - vec2(-0.4, 0.32)) * 3000.0) * 3.0;
    col += vec3(0.1, 1.0, 0.3) * exp(-dot(cp - vec2(-0.42, -0.05), cp - vec2(-0.42, -0.05)) * 3000.0) * 3.0;
    col += vec3(1.0) * blinkA * exp(-dot(cp - vec2(0.5, 0.0), cp - vec2(0.5, 0.0)) * 800.0) * 2.0;

    // dust kicked up by the thrusters, worst at touchdown
    float nearGround = smoothstep(0.45, 0.0, cpos.y - horizon);
    float dustAmt = nearGround * (0.35 + 1.6 * impact) * (0.3 + 0.7 * thrust + impact);
    float spread = 0.2 + 0.8 * smoothstep(td - 1.0, td + 3.0, t);
    vec2 dp = vec2((p.x - cpos.x) / spread, (p.y - horizon) * 3.0);
    float dust = fbm(vec2(dp.x * 3.0 - sign(dp.x) * t * 0.6, dp.y * 3.0 - t * 0.3));
    float dustMask = smoothstep(0.5, 0.0, dp.y - 0.15 * dust) * smoothstep(1.0, 0.3, abs(dp.x)) * smoothstep(0.4, 0.7, dust + 0.2);
    vec3 dustCol = mix(vec3(0.18, 0.15, 0.13), vec3(0.9, 0.75, 0.55), exp(-abs(dp.x) * 2.0) * (0.4 + thrust));
    col = mix(col, dustCol, clamp(dustMask * dustAmt, 0.0, 0.85));

    // flash of touchdown, fade in, vignette
    col += vec3(1.0, 0.8, 0.6) * impact * 0.25 * exp(-length(p - vec2(cpos.x, horizon)) * 3.0);
    col *= smoothstep(0.0, 1.5, t) * (1.0 - 0.5 * smoothstep(14.5, 16.0, t));
    vec2 q = gl_FragCoord.xy / res;
    col *= 0.4 + 0.6 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col = 1.0 - exp(-col * 1.5);
    col += (hash12(gl_FragCoord.xy + fract(t) * 91.0) - 0.5) * 0.015;
    gl_FragColor = vec4(clamp(col, 0.0, 1.0), 1.0);
}
