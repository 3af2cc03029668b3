// Closing scene: a slow drift through a coloured nebula. Over minutes the camera turns and
// closes in, a planet climbs into view, its limb catches the light of a rising sun and the
// flare of that sunrise grows at the end. Channel 2 gives the nebula its colours.

#define TAU 6.2831853

float hash21(vec2 p)
{
    p = fract(p * vec2(123.34, 456.21));
    p += dot(p, p + 45.32);
    return fract(p.x * p.y);
}

vec2 hash22(vec2 p)
{
    float n = hash21(p);
    return vec2(n, hash21(p + n + 17.7));
}

float vnoise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    float a = hash21(i);
    float b = hash21(i + vec2(1.0, 0.0));
    float c = hash21(i + vec2(0.0, 1.0));
    float d = hash21(i + vec2(1.0, 1.0));
    return mix(mix(a, b, u.x), mix(c, d, u.x), u.y);
}

// four octaves, rotated between octaves to hide the grid
float fbm(vec2 p)
{
    mat2 r = mat2(0.80, 0.60, -0.60, 0.80);
    float s = 0.0;
    float a = 0.5;
    for (int i = 0; i < 4; i++) {
        s += a * vnoise(p);
        p = r * p * 2.03 + 11.7;
        a *= 0.5;
    }
    return s;
}

// one layer of stars: a jittered point per cell, twinkling
vec3 starLayer(vec2 p, float density, float t)
{
    vec2 cell = floor(p);
    vec2 f = fract(p) - 0.5;
    vec2 h = hash22(cell);
    if (h.x > density) return vec3(0.0);
    vec2 o = (h - 0.5) * 0.7;
    float d = length(f - o);
    float tw = 0.65 + 0.35 * sin(t * (1.0 + 3.0 * h.y) + h.x * TAU);
    float core = exp(-d * d * 900.0) * 1.4 + exp(-d * 14.0) * 0.12;
    vec3 tint = mix(vec3(1.0, 0.78, 0.6), vec3(0.65, 0.8, 1.0), h.y);
    return tint * core * tw * (0.3 + 1.7 * h.x / density);
}

vec3 palette(float x, float shift)
{
    return 0.5 + 0.5 * cos(TAU * (x + vec3(0.0, 0.12, 0.27) + shift));
}

void main()
{
    float t = iGlobalTime;
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;

    // camera: slow turn and a gentle push in; the periods do not divide one another
    float ang = 0.05 * t + 0.35 * sin(t * 0.013) + 0.1 * sin(t * 0.047);
    float zoom = 1.25 - 0.35 * smoothstep(0.0, 150.0, t) + 0.05 * sin(t * 0.031);
    mat2 rot = mat2(cos(ang), sin(ang), -sin(ang), cos(ang));
    vec2 drift = vec2(t * 0.021 + 3.0 * sin(t * 0.0071), t * 0.008 + 2.0 * cos(t * 0.0053));
    vec2 p = rot * uv * zoom + drift;

    // star field in three depths
    vec3 col = vec3(0.004, 0.006, 0.016);
    col += starLayer(p * 55.0 + drift * 10.0, 0.35, t) * 0.5;
    col += starLayer(rot * uv * zoom * 28.0 + drift * 20.0 + 31.0, 0.22, t * 1.3) * 0.8;
    col += starLayer(rot * uv * zoom * 12.0 + drift * 40.0 + 77.0, 0.10, t * 0.7);

    // nebula: domain-warped noise that itself evolves slowly
    vec2 q = p * 1.6;
    float ev = t * 0.015;
    vec2 w1 = vec2(fbm(q + vec2(0.0, ev)), fbm(q + vec2(5.2, 1.3 - ev)));
    vec2 w2 = vec2(fbm(q + 3.0 * w1 + vec2(1.7, 9.2) + ev * 0.7), fbm(q + 3.0 * w1 + vec2(8.3, 2.8)));
    float n = fbm(q + 2.5 * w2);

    // colours: a palette that wanders over minutes, tinted by the picture
    float shift = 0.08 * t / 60.0 + 0.1 * sin(t * 0.009);
    vec3 pal = palette(n * 0.9 + length(w2) * 0.35, shift + 0.55);
    // the picture only nudges the hue: a few far-apart samples, averaged
    vec2 tc = fract(w2 * 0.15 + vec2(0.13, 0.31) + t * 0.001);
    vec3 img = texture2D(iChannel2, vec2(tc.x, 1.0 - tc.y)).rgb;
    img += texture2D(iChannel2, vec2(fract(tc.x + 0.37), 1.0 - fract(tc.y + 0.53))).rgb;
    img += texture2D(iChannel2, vec2(fract(tc.x + 0.71), 1.0 - fract(tc.y + 0.19))).rgb;
    img /= 3.0;
    float il = dot(img, vec3(0.299, 0.587, 0.114));
    vec3 tint = pal * (0.8 + 0.4 * img / max(il, 0.05) * 0.5);

    float dens = smoothstep(0.26, 0.85, n) * (0.55 + 0.45 * w1.x);
    float dust = smoothstep(0.55, 0.85, fbm(q * 2.3 - w1 * 2.0 + 4.0));
    vec3 neb = tint * dens * 1.25;
    neb += vec3(1.0, 0.55, 0.35) * pow(dens, 3.0) * (0.6 + 0.6 * il);
    // glowing filaments along the warp ridges
    neb += palette(0.7 + shift, 0.2) * pow(1.0 - abs(2.0 * w2.y - 1.0), 12.0) * 0.35 * dens;

    // the nebula brightens from the start and fills in further over the scene
    float grow = 0.8 + 0.35 * smoothstep(5.0, 90.0, t);
    col = col * (1.0 - dust * 0.75 * dens) + neb * grow * (1.0 - 0.6 * dust);

    // a bright star cluster that kindles in the middle of the scene
    vec2 cp = rot * uv * zoom - vec2(0.35, 0.18) + (drift - vec2(0.95, 0.34)) * 0.6;
    float cl = smoothstep(18.0, 60.0, t);
    col += vec3(0.75, 0.85, 1.0) * cl * (0.025 / (dot(cp, cp) * 12.0 + 0.05)) * 0.25;

    // a planet climbs from the lower edge; its night side hides what lies behind it
    float rise = smoothstep(25.0, 120.0, t);
    vec2 pc = vec2(0.12 - 0.22 * rise, -1.55 + 0.62 * rise);
    float pr = 0.85;
    vec2 pd = uv - pc;
    float r = length(pd);
    vec2 sunDir = normalize(vec2(0.55, 0.85));
    float edge = smoothstep(pr + 0.002, pr - 0.002, r);
    if (r < pr + 0.25) {
        vec3 nrm = vec3(pd / pr, sqrt(max(0.0, 1.0 - dot(pd, pd) / (pr * pr))));
        float lit = clamp(dot(nrm, normalize(vec3(sunDir, -0.55))) * 1.3, 0.0, 1.0);
        // clouds and bands on the lit crescent
        vec2 sp = nrm.xy / (nrm.z + 0.6) * 3.0 + vec2(t * 0.004, 0.0);
        float bands = fbm(sp * vec2(1.0, 3.0) + 2.0);
        vec3 surf = mix(vec3(0.08, 0.14, 0.24), vec3(0.55, 0.62, 0.7), bands);
        vec3 pcol = surf * lit * lit * 1.6 + vec3(0.004, 0.006, 0.012) * (0.5 + bands);
        // atmosphere rim, strongest towards the sun
        float rim = pow(1.0 - nrm.z, 3.0);
        pcol += vec3(0.3, 0.55, 1.0) * rim * (0.04 + 1.5 * lit);
        col = mix(col, pcol, edge);
        float halo = exp(-max(r - pr, 0.0) * 38.0) * (1.0 - edge);
        float sunSide = clamp(dot(normalize(pd), sunDir) * 0.5 + 0.5, 0.0, 1.0);
        col += vec3(0.35, 0.6, 1.0) * halo * (0.1 + 0.9 * sunSide * sunSide) * rise;
    }

    // the sun comes up behind the limb at the end of the scene
    float dawn = smoothstep(95.0, 138.0, t);
    vec2 sunPos = pc + sunDir * (pr + 0.02 - 0.06 * (1.0 - dawn));
    vec2 sd = uv - sunPos;
    float sdist = length(sd);
    float behind = smoothstep(pr - 0.02, pr + 0.03, length(sunPos - pc));
    float glow = 0.012 / (sdist * sdist + 0.004) * 0.06;
    float streak = exp(-abs(sd.y * 90.0)) * exp(-abs(sd.x) * 1.8);
    float spikes = exp(-abs(sd.x * 160.0)) * exp(-abs(sd.y) * 3.0) * 0.5;
    vec3 sunCol = vec3(1.0, 0.82, 0.6);
    col += sunCol * dawn * (glow * (0.3 + 0.7 * behind) + (streak + spikes) * behind * 0.6);
    col += vec3(0.9, 0.7, 0.5) * dawn * dawn * 0.12 * exp(-sdist * 2.0);

    // a rare falling light: one short meteor in some twelve-second windows
    float slot = floor(t / 12.0);
    vec2 mh = hash22(vec2(slot, 3.7));
    float mt = fract(t / 12.0) * 12.0 - mh.x * 8.0;
    if (mh.y > 0.45 && mt > 0.0 && mt < 1.2) {
        vec2 a = vec2(mh.x - 0.9, 0.45 - mh.y * 0.3);
        vec2 dir = normalize(vec2(0.9, -0.35 - mh.x * 0.3));
        vec2 head = a + dir * mt * 0.9;
        vec2 rel = uv - head;
        float along = dot(rel, -dir);
        float across = abs(rel.x * dir.y - rel.y * dir.x);
        float tail = step(0.0, along) * exp(-along * 9.0) * exp(-across * 900.0);
        col += vec3(0.8, 0.9, 1.0) * tail * sin(mt / 1.2 * 3.14159) * 1.5;
    }

    // tone map, gentle grading, vignette, fade from black at the start
    col = 1.0 - exp(-col * 1.6);
    col = pow(col, vec3(0.92, 0.95, 1.0));
    vec2 vq = gl_FragCoord.xy / res;
    col *= 0.35 + 0.65 * pow(16.0 * vq.x * vq.y * (1.0 - vq.x) * (1.0 - vq.y), 0.25);
    col *= smoothstep(0.0, 6.0, t);
    col += (hash21(gl_FragCoord.xy + fract(t) * 91.0) - 0.5) / 255.0;
    gl_FragColor = vec4(col, 1.0);
}
