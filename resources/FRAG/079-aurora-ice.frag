// Night on an ice moon: ribbons of aurora ripple over a mountain ridge and
// are mirrored in a frozen lake. The curtains are layered sheets traced
// along the view ray, their folds drawn from unit 0.

float hash12(vec2 p)
{
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}

// aurora seen along direction rd (rd.y > 0); jitter dithers the sheets
vec3 aurora(vec3 rd, float t, float jitter)
{
    vec3 acc = vec3(0.0);
    for (int i = 0; i < 22; i++) {
        float fi = float(i) + jitter;
        float h = 1.0 + fi * 0.115;
        float d = h / max(rd.y, 0.02);
        vec2 xz = rd.xz * d;
        // folds: a slowly moving band where the texture crosses a level
        vec2 tc = xz * 0.045 + vec2(t * 0.006, t * 0.003);
        float n = texture2D(iChannel0, tc).r;
        float curtain = smoothstep(0.1, 0.0, abs(n - 0.55 - 0.04 * sin(xz.x * 0.3 + t * 0.4)));
        float fall = exp(-fi * 0.15) * smoothstep(0.0, 2.0, fi + 1.0);
        vec3 c = mix(vec3(0.1, 1.0, 0.45), vec3(0.85, 0.25, 0.9), smoothstep(3.0, 15.0, fi));
        acc += c * curtain * fall * exp(-d * 0.012);
    }
    return acc * 0.12;
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    // slow pan across the sky
    float yaw = 0.2 * sin(t * 0.05) + t * 0.01;
    vec3 rd = normalize(vec3(uv.x, uv.y + 0.18, 1.2));
    rd.xz = mat2(cos(yaw), -sin(yaw), sin(yaw), cos(yaw)) * rd.xz;

    // reflections: below the horizon look at the mirrored sky
    float below = step(rd.y, 0.0);
    vec3 sd = rd;
    sd.y = abs(sd.y);

    vec3 sky = mix(vec3(0.01, 0.02, 0.05), vec3(0.0, 0.005, 0.02), smoothstep(0.0, 0.6, sd.y));
    vec2 sc = vec2(atan(sd.x, sd.z) * 140.0, sd.y * 140.0);
    float h = hash12(floor(sc));
    sky += step(0.985, h) * smoothstep(0.4, 0.0, length(fract(sc) - 0.5)) * (0.4 + 0.6 * sin(t * 2.0 + h * 40.0) * 0.5 + 0.3);
    float jit = hash12(gl_FragCoord.xy);
    sky += aurora(sd, t, jit) * smoothstep(0.0, 0.05, sd.y) * smoothstep(0.0, 3.0, t);

    // mountain ridge on the horizon
    float az = atan(rd.x, rd.z);
    float ridge = 0.05 + 0.04 * sin(az * 5.0 + 1.0) + 0.025 * sin(az * 13.0) + 0.012 * sin(az * 31.0 + 2.0);
    float mountain = smoothstep(ridge + 0.002, ridge - 0.002, sd.y);

    vec3 col = sky;
    // snow on the ridge catches a little aurora light
    vec3 snow = vec3(0.02, 0.05, 0.05) + vec3(0.01, 0.045, 0.035) * smoothstep(0.0, 3.0, t);
    col = mix(col, snow * (0.5 + 0.5 * smoothstep(ridge - 0.03, ridge, sd.y)), mountain);

    if (below > 0.5) {
        // rippled ice: dim the mirror, add cracks and a blue sheen
        float dist = 0.5 / max(-rd.y, 0.01);
        vec2 ice = rd.xz * dist;
        float crack = texture2D(iChannel0, ice * 0.08).b;
        float lines = smoothstep(0.02, 0.0, abs(crack - 0.5));
        col *= 0.55;
        col += vec3(0.15, 0.3, 0.35) * lines * exp(-dist * 0.08) * 0.5;
        col += vec3(0.02, 0.04, 0.06) * exp(-dist * 0.2);
    }

    col *= smoothstep(0.0, 2.0, t);
    vec2 q = gl_FragCoord.xy / res;
    col *= 0.5 + 0.5 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col = 1.0 - exp(-col * 1.8);
    col += (hash12(gl_FragCoord.xy + fract(t) * 50.0) - 0.5) * 0.015;
    gl_FragColor = vec4(clamp(col, 0.0, 1.0), 1.0);
}
