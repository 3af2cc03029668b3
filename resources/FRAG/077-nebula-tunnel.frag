// Travel through space: the ship rushes down a glowing tunnel of nebula gas.
// Concentric shells of gas are textured from unit 0 and blended front to
// back; the flight speeds up the longer the effect runs.

float hash12(vec2 p)
{
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}

// violet, magenta, amber and teal gas
vec3 palette(float x)
{
    x = fract(x);
    vec3 a = mix(vec3(0.25, 0.1, 0.6), vec3(0.95, 0.25, 0.6), smoothstep(0.0, 0.35, x));
    a = mix(a, vec3(1.0, 0.65, 0.25), smoothstep(0.35, 0.6, x));
    a = mix(a, vec3(0.1, 0.7, 0.8), smoothstep(0.6, 0.85, x));
    return mix(a, vec3(0.25, 0.1, 0.6), smoothstep(0.85, 1.0, x));
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    // distance flown: accelerates steadily
    float z0 = t * 6.0 + t * t * 0.9;
    float roll = t * 0.15 + 0.3 * sin(t * 0.4);
    uv = mat2(cos(roll), -sin(roll), sin(roll), cos(roll)) * uv;

    // the tunnel drifts sideways a little so the view is never static
    vec2 bend = vec2(sin(t * 0.7), cos(t * 0.53)) * 0.08;
    vec3 rd = normalize(vec3(uv + bend, 1.0));
    float rxy = max(length(rd.xy), 1e-4);
    float ang = atan(rd.y, rd.x) / 6.2831853;

    vec3 col = vec3(0.0);
    float trans = 1.0;
    for (int i = 0; i < 14; i++) {
        float fi = float(i);
        float r = 0.6 + fi * 0.45;
        float tHit = r / rxy;
        float z = z0 + rd.z * tHit;
        // a small circle in texture space around the tunnel keeps the seam
        // invisible and the gas smooth whatever the picture holds
        vec2 ring = vec2(cos(ang * 6.2831853), sin(ang * 6.2831853));
        vec2 tc = ring * (0.09 + fi * 0.01) + vec2(z * 0.008 + fi * 0.173, z * 0.0027 + fi * 0.31);
        float d1 = texture2D(iChannel0, tc).r;
        float d2 = texture2D(iChannel0, tc * 2.0 + vec2(0.37, t * 0.01)).g;
        float dens = smoothstep(0.52, 0.9, d1 * 0.6 + d2 * 0.4);
        // fade near the camera to hide the shell cut
        float near = smoothstep(0.0, 6.0, tHit) * exp(-tHit * 0.035);
        float a = clamp(dens * 0.4 * near, 0.0, 1.0);
        vec3 emit = palette(fi * 0.05 + z * 0.002 + d2 * 0.3) * (0.2 + 1.1 * dens);
        col += trans * a * emit;
        trans *= 1.0 - a;
        // stars embedded in the shell
        vec2 sc = vec2(ang * 220.0, z * 2.0);
        vec2 cell = floor(sc);
        float h = hash12(cell + fi * 13.0);
        vec2 f = fract(sc) - 0.5;
        float star = step(0.993, h) * smoothstep(0.25, 0.0, length(f * vec2(1.6, 0.3)));
        col += trans * star * near * vec3(0.9, 0.95, 1.0) * 1.2;
        if (trans < 0.03) break;
    }

    // a hot core far ahead
    float core = exp(-length(uv + bend) * 6.0);
    col += trans * vec3(0.7, 0.8, 1.0) * core * 0.8;
    col += vec3(0.15, 0.25, 0.5) * pow(core, 3.0);

    // speed lines that lengthen as the ship accelerates
    float speed = 0.3 + t * 0.18;
    float lineA = floor(ang * 160.0);
    float lh = hash12(vec2(lineA, 4.0));
    float lz = fract(lh * 9.0 + t * (0.4 + lh) * speed);
    float lr = length(uv + bend);
    float streak = smoothstep(lz - 0.1 * speed, lz, lr * 0.9) * smoothstep(lz + 0.01, lz, lr * 0.9);
    col += step(0.7, lh) * streak * vec3(0.8, 0.9, 1.0) * 0.5;

    // fade in from the cut, gentle vignette, filmic curve
    col *= smoothstep(0.0, 0.5, t);
    vec2 vuv = gl_FragCoord.xy / res;
    col *= 0.4 + 0.6 * pow(16.0 * vuv.x * vuv.y * (1.0 - vuv.x) * (1.0 - vuv.y), 0.3);
    col = 1.0 - exp(-col * 1.8);
    col = pow(col, vec3(0.95, 1.0, 0.9));
    gl_FragColor = vec4(col, 1.0);
}
