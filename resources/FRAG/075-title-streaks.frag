// Opening title: the name of the production is drawn stroke by stroke in
// neon light over a rushing tunnel of star streaks, then the streaks take
// over in a warp flash as the title dissolves.

float hash11(float n)
{
    return fract(sin(n * 127.1) * 43758.5453);
}

float hash12(vec2 p)
{
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}

// distance to the part of segment a-b drawn so far (k from 0 to 1)
float seg(vec2 p, vec2 a, vec2 b, float k)
{
    k = clamp(k, 0.0, 1.0);
    if (k <= 0.0) return 1e3;
    b = mix(a, b, k);
    vec2 pa = p - a;
    vec2 ba = b - a;
    float h = clamp(dot(pa, ba) / max(dot(ba, ba), 1e-6), 0.0, 1.0);
    return length(pa - ba * h);
}

// Strokes of the letters T A R N V L E in a unit box; g is the draw progress
// of the letter, each stroke taking its share in turn.
float glyph(int id, vec2 p, float g)
{
    float d = 1e3;
    if (id == 0) {            // T
        d = min(d, seg(p, vec2(0.0, 1.0), vec2(1.0, 1.0), g * 2.0));
        d = min(d, seg(p, vec2(0.5, 1.0), vec2(0.5, 0.0), g * 2.0 - 1.0));
    } else if (id == 1) {     // A
        d = min(d, seg(p, vec2(0.0, 0.0), vec2(0.5, 1.0), g * 3.0));
        d = min(d, seg(p, vec2(0.5, 1.0), vec2(1.0, 0.0), g * 3.0 - 1.0));
        d = min(d, seg(p, vec2(0.24, 0.36), vec2(0.76, 0.36), g * 3.0 - 2.0));
    } else if (id == 2) {     // R
        d = min(d, seg(p, vec2(0.0, 0.0), vec2(0.0, 1.0), g * 5.0));
        d = min(d, seg(p, vec2(0.0, 1.0), vec2(0.78, 1.0), g * 5.0 - 1.0));
        d = min(d, seg(p, vec2(0.78, 1.0), vec2(1.0, 0.76), g * 5.0 - 2.0));
        d = min(d, seg(p, vec2(1.0, 0.76), vec2(0.78, 0.52), g * 5.0 - 3.0));
        d = min(d, seg(p, vec2(0.78, 0.52), vec2(0.0, 0.52), g * 5.0 - 3.5));
        d = min(d, seg(p, vec2(0.5, 0.52), vec2(1.0, 0.0), g * 5.0 - 4.0));
    } else if (id == 3) {     // N
        d = min(d, seg(p, vec2(0.0, 0.0), vec2(0.0, 1.0), g * 3.0));
        d = min(d, seg(p, vec2(0.0, 1.0), vec2(1.0, 0.0), g * 3.0 - 1.0));
        d = min(d, seg(p, vec2(1.0, 0.0), vec2(1.0, 1.0), g * 3.0 - 2.0));
    } else if (id == 4) {     // V
        d = min(d, seg(p, vec2(0.0, 1.0), vec2(0.5, 0.0), g * 2.0));
        d = min(d, seg(p, vec2(0.5, 0.0), vec2(1.0, 1.0), g * 2.0 - 1.0));
    } else if (id == 5) {     // L
        d = min(d, seg(p, vec2(0.0, 1.0), vec2(0.0, 0.0), g * 2.0));
        d = min(d, seg(p, vec2(0.0, 0.0), vec2(0.9, 0.0), g * 2.0 - 1.0));
    } else if (id == 6) {     // E
        d = min(d, seg(p, vec2(1.0, 1.0), vec2(0.0, 1.0), g * 3.0));
        d = min(d, seg(p, vec2(0.0, 1.0), vec2(0.0, 0.0), g * 3.0 - 1.0));
        d = min(d, seg(p, vec2(0.0, 0.0), vec2(1.0, 0.0), g * 3.0 - 2.0));
        d = min(d, seg(p, vec2(0.0, 0.52), vec2(0.72, 0.52), g * 3.0 - 1.5));
    }
    return d;
}

// letter of the title at slot i (T A R N V A L E)
int letterAt(int i)
{
    if (i == 0) return 0;
    if (i == 1) return 1;
    if (i == 2) return 2;
    if (i == 3) return 3;
    if (i == 4) return 4;
    if (i == 5) return 1;
    if (i == 6) return 5;
    return 6;
}

// radial light streaks rushing out of the centre
vec3 streaks(vec2 uv, float t, float speed)
{
    float a = atan(uv.y, uv.x);
    float r = length(uv);
    vec3 col = vec3(0.0);
    for (int l = 0; l < 3; l++) {
        float fl = float(l);
        float n = 90.0 + 70.0 * fl;
        float sector = floor((a / 6.2831853 + 0.5) * n);
        float h = hash11(sector + 17.0 * fl);
        float z = fract(h * 7.0 + t * speed * (0.25 + 0.2 * fl) * (0.5 + h));
        float rr = z * z * 2.2;
        float len = 0.02 + 0.5 * speed * z * z;
        float ang = (sector + 0.5) / n - 0.5;
        float dA = abs((a / 6.2831853) - ang) * 6.2831853 * r;
        float along = smoothstep(rr - len, rr, r) * smoothstep(rr + 0.01, rr, r);
        float width = 0.0015 + 0.004 * z;
        float s = along * smoothstep(width, 0.0, dA) * step(h, 0.55);
        col += mix(vec3(0.4, 0.6, 1.0), vec3(1.0, 0.7, 0.5), hash11(sector + 3.0)) * s * (0.4 + z);
    }
    return col;
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    // warp speed: calm cruise, then a surge in the last two seconds
    float surge = smoothstep(6.8, 9.0, t);
    float speed = 0.35 + 5.0 * surge * surge;
    vec2 suv = uv * (1.0 - 0.15 * surge);
    vec3 col = streaks(suv, t, speed) * smoothstep(0.0, 1.5, t);

    // deep blue haze towards the centre
    float r = length(uv);
    col += vec3(0.05, 0.07, 0.18) * exp(-r * 2.5) * (0.6 + surge * 2.0);

    // the title
    float letterW = 1.0;
    float gap = 0.38;
    float total = 8.0 * letterW + 7.0 * gap;
    float scale = total / 1.25;
    vec2 tp = uv * scale * (1.0 + 0.04 * t) + vec2(total * 0.5, 0.5);
    float cellF = floor(tp.x / (letterW + gap));
    float lw = 0.085;
    float dmin = 1e3;
    float glow = 0.0;
    for (int k = -1; k <= 1; k++) {
        float ci = cellF + float(k);
        if (ci < 0.0 || ci > 7.0) continue;
        int li = int(ci);
        vec2 lp = tp - vec2(ci * (letterW + gap), 0.0);
        // each letter is drawn in turn from 1.0 s to 4.8 s
        float g = clamp((t - 1.0 - ci * 0.38) / 1.0, 0.0, 1.0);
        float d = glyph(letterAt(li), lp, g);
        dmin = min(dmin, d);
    }
    float pix = scale / res.y * 1.5;
    float core = smoothstep(lw + pix, lw - pix, dmin);
    glow = 0.06 / (dmin * 6.0 + 0.06);
    vec3 neon = mix(vec3(0.35, 0.75, 1.0), vec3(1.0, 0.55, 0.85), smoothstep(-0.5, 0.5, uv.x + 0.2 * sin(t)));
    // a sweep of light runs across the finished title
    float sweep = exp(-pow((uv.x - (t - 5.5) * 0.9) * 6.0, 2.0));
    float fadeOut = 1.0 - smoothstep(7.4, 8.8, t);
    float inner = smoothstep(lw * 0.6, 0.0, dmin);
    col += (neon * core * (1.2 + 1.5 * sweep) + vec3(1.0) * inner * 0.8 + neon * glow * 0.5) * fadeOut;
    // thin horizontal lens flare through the title
    col += neon * exp(-abs(uv.y) * 260.0) * 0.35 * smoothstep(4.0, 5.5, t) * fadeOut * (0.5 + sweep);

    // white-out at the very end
    col += vec3(0.7, 0.8, 1.0) * smoothstep(8.3, 9.0, t) * exp(-r * 1.5);

    vec2 vuv = gl_FragCoord.xy / res;
    col *= 0.4 + 0.6 * pow(16.0 * vuv.x * vuv.y * (1.0 - vuv.x) * (1.0 - vuv.y), 0.3);
    col = 1.0 - exp(-col * 1.4);
    col += (hash12(gl_FragCoord.xy + fract(t * 3.1) * 131.0) - 0.5) * 0.02;
    gl_FragColor = vec4(clamp(col, 0.0, 1.0), 1.0);
}
