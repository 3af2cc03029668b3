// Low pass over the volcanic plain: the craft skims the lava fields at
// dusk, its tiled wing (unit 6) glowing in the heat in the corner of the
// view. Unit 1 shapes the land, unit 3 colours the lava, unit 4 is the sky.
#ifdef GL_ES
precision mediump float;
#endif

float hash12(vec2 p)
{
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}

// terrain height outside; mirrored tiling hides the picture's edges
float terrain(vec2 xz)
{
    vec2 tc = xz * vec2(0.018, 0.03) + vec2(0.3, 0.1);
    tc = abs(fract(tc * 0.5) * 2.0 - 1.0);
    float h = texture2D(iChannel1, vec2(tc.x, 1.0 - tc.y)).r;
    // broad ranges: two slow waves, cheap enough for a long low march
    float m = 0.5 + 0.25 * sin(xz.x * 0.031 + 1.3) + 0.25 * sin(xz.y * 0.023 + 0.4 * sin(xz.x * 0.017));
    return -2.0 + h * 1.4 + 2.6 * m * m * m;
}

vec3 sky(vec3 rd)
{
    vec2 su = vec2(atan(rd.x, rd.z) * 0.5 + 0.5, clamp(rd.y * 1.2 + 0.2, 0.0, 1.0));
    vec3 s = texture2D(iChannel4, vec2(su.x, 1.0 - su.y)).rgb;
    vec3 base = mix(vec3(0.25, 0.07, 0.03), vec3(0.02, 0.01, 0.03), smoothstep(-0.05, 0.35, rd.y));
    return base + s * smoothstep(0.0, 0.2, rd.y);
}

vec3 landscape(vec3 ro, vec3 rd, float t)
{
    float d = 0.5;
    float dPrev = d;
    float hPrev = 1.0;
    float hit = 0.0;
    vec3 p = ro;
    for (int i = 0; i < 11; i++) {
        p = ro + rd * d;
        float h = p.y - terrain(p.xz);
        if (h < 0.002 * d) {
            // step back to where the ray crossed the surface
            d = dPrev + (d - dPrev) * hPrev / max(hPrev - h, 1e-4);
            p = ro + rd * d;
            hit = 1.0;
            break;
        }
        dPrev = d;
        hPrev = h;
        d += max(h * 0.9, 0.2 + d * 0.17);
        if (d > 60.0) break;
    }
    if (hit < 0.5) return sky(rd);
    float ht = terrain(p.xz);
    // the surface normal from the change of the hit point across the pixel
    vec3 n = normalize(cross(dFdy(p), dFdx(p)));
    n *= sign(n.y + 1e-4);
    // lava fills the low ground and creeps slowly
    // lava pools wherever the fine relief is low, also up in the ranges
    vec2 tc = abs(fract((p.xz * vec2(0.018, 0.03) + vec2(0.3, 0.1)) * 0.5) * 2.0 - 1.0);
    float fine = texture2D(iChannel1, vec2(tc.x, 1.0 - tc.y)).r;
    float low = smoothstep(0.5, 0.32, fine);
    vec2 lc = p.xz * 0.06 + vec2(t * 0.004, t * 0.01);
    vec3 lava = texture2D(iChannel3, vec2(fract(lc.x), 1.0 - fract(lc.y))).rgb;
    float pulse = 0.8 + 0.2 * sin(t * 1.5 + p.x * 0.7 + p.z * 0.3);
    vec3 rock = vec3(0.13, 0.1, 0.09) * (0.3 + 0.7 * max(dot(n, normalize(vec3(0.3, 0.8, 0.4))), 0.0));
    // rocks near the lava are lit red from below
    rock += vec3(0.6, 0.15, 0.03) * smoothstep(0.5, 0.3, fine) * 0.35;
    vec3 crust = lava * lava * 2.2 + vec3(0.05, 0.012, 0.0);
    vec3 col = mix(rock, crust * pulse, low);
    // haze of heat and ash with distance
    return mix(col, vec3(0.2, 0.06, 0.03), 1.0 - exp(-d * 0.022));
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    // flight path: forward, gently banking, following the terrain
    float z = t * 4.0;
    float bank = 0.15 * sin(t * 0.4);
    vec3 ro = vec3(3.0 * sin(t * 0.13), 0.0, z);
    // fly above the broad ranges (the fine relief adds at most 1.4)
    float m0 = 0.5 + 0.25 * sin(ro.x * 0.031 + 1.3) + 0.25 * sin(ro.z * 0.023 + 0.4 * sin(ro.x * 0.017));
    ro.y = -2.0 + 1.1 + 2.6 * m0 * m0 * m0 + 0.9;
    vec2 q = mat2(cos(bank), -sin(bank), sin(bank), cos(bank)) * uv;
    // heat shimmer over the lava
    q.x += 0.002 * sin(q.y * 90.0 + t * 12.0);
    vec3 rd = normalize(vec3(q.x, q.y - 0.12, 1.3));

    vec3 col = landscape(ro, rd, t);

    // the wing in the lower left: tiles, leading edge glowing with heat
    vec2 w = uv - vec2(-0.95, -0.62);
    float wingEdge = w.y - 0.45 + w.x * 0.55;
    float wing = smoothstep(0.004, -0.004, wingEdge);
    vec2 tuv = vec2(w.x * 1.4 + 0.3, w.y * 1.4 + w.x * 0.4);
    vec3 tile = texture2D(iChannel6, vec2(fract(tuv.x), 1.0 - fract(tuv.y))).rgb;
    vec3 wc = tile * 0.25 + vec3(0.02);
    float heat = exp(wingEdge * 18.0);
    wc += vec3(1.0, 0.45, 0.15) * heat * (0.6 + 0.4 * sin(t * 7.0 + w.x * 20.0));
    wc += vec3(0.6, 0.2, 0.1) * 0.3 * (1.0 - smoothstep(-0.4, 0.0, wingEdge));
    col = mix(col, wc, wing);
    // ionised glow trailing off the leading edge
    col += vec3(1.0, 0.5, 0.2) * exp(-abs(wingEdge) * 40.0) * 0.35 * (1.0 - wing);

    // embers and ash rising past
    vec2 ep = uv * vec2(7.0, 5.0) + vec2(0.0, t * 1.2);
    vec2 ef = fract(ep) - 0.5;
    float em = step(0.94, hash12(floor(ep))) * smoothstep(0.07, 0.0, length(ef));
    col += vec3(1.0, 0.55, 0.2) * em * 0.7;

    col *= smoothstep(0.0, 1.0, t);
    vec2 vq = gl_FragCoord.xy / res;
    col *= 0.4 + 0.6 * pow(16.0 * vq.x * vq.y * (1.0 - vq.x) * (1.0 - vq.y), 0.3);
    col = 1.0 - exp(-col * 1.6);
    gl_FragColor = vec4(clamp(col, 0.0, 1.0), 1.0);
}
