// The jump drive charges: a column of plasma rises in its chamber, the coil rings around it
// light one after another from the bottom up, arcs leap from the core to the coils, and at the
// end the core flares white. Channel 0 drives the flow and the arcs, channel 2 tints the plasma,
// channel 4 gives the chamber wall its sheen.

#define PI 3.14159265
#define COILS 6

float noiseTex(vec2 p)
{
    return texture2D(iChannel0, p).r;
}

// soft flowing noise from the noise picture, two octaves
float flow(vec2 p)
{
    return noiseTex(p * 0.02) * 0.65 + noiseTex(p * 0.055 + 0.37) * 0.35;
}

vec2 mirror(vec2 p)
{
    return abs(fract(p * 0.5) * 2.0 - 1.0);
}

void main()
{
    float t = iGlobalTime;
    vec2 res = iResolution.xy;
    vec2 q = gl_FragCoord.xy / res;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float px = 1.0 / res.y;

    float charge = smoothstep(0.8, 5.8, t);
    float flare = smoothstep(5.8, 6.6, t);
    float hum = 0.85 + 0.15 * sin(t * 30.0) * sin(t * 7.3);

    // the chamber: a dark cylindrical wall, brighter towards the core, with a sheen from channel 4
    float wallX = uv.x / 0.9;
    vec3 wall = texture2D(iChannel4, mirror(vec2(asin(clamp(wallX, -1.0, 1.0)) * 0.4 + 0.5, uv.y * 0.6 + 0.5))).rgb;
    vec3 col = vec3(0.02, 0.025, 0.035) + wall * 0.05;
    // vertical ribs of the chamber wall
    col *= 0.75 + 0.25 * step(0.5, fract(asin(clamp(wallX, -1.0, 1.0)) * 6.0));
    float coreLight = (0.15 + 0.85 * charge + 2.0 * flare) * hum;
    vec3 plasmaCol = mix(vec3(0.35, 0.55, 1.0), vec3(0.75, 0.9, 1.0), charge);
    vec3 tint = texture2D(iChannel2, vec2(0.5 + 0.3 * sin(t * 0.2), 0.5)).rgb;
    plasmaCol = mix(plasmaCol, plasmaCol * (0.6 + 0.8 * tint), 0.3);
    col += plasmaCol * coreLight * 0.06 / (abs(uv.x) * 3.0 + 0.15);

    // the core column, its edge rippling with the upward flow
    float w = 0.06 + 0.02 * charge + 0.06 * flare;
    float f = flow(vec2(uv.x * 40.0, uv.y * 12.0 - t * 40.0));
    float f2 = flow(vec2(uv.x * 90.0 + 13.0, uv.y * 25.0 - t * 70.0));
    float edge = w * (0.85 + 0.35 * (f - 0.5) + 0.15 * (f2 - 0.5));
    float core = smoothstep(edge, edge * 0.3, abs(uv.x));
    float glow = exp(-abs(uv.x) / (edge * 1.5));
    vec3 plasma = plasmaCol * (core * (1.2 + f2) + glow * 0.5) * coreLight;
    plasma += vec3(1.0) * smoothstep(edge * 0.45, 0.0, abs(uv.x)) * coreLight * 0.8;

    // coil rings, seen slightly from above: ellipses, back halves behind the core
    vec3 back = vec3(0.0);
    vec3 front = vec3(0.0);
    for (int i = 0; i < COILS; i++) {
        float fi = float(i);
        float y = -0.38 + fi * 0.15;
        float lit = smoothstep(fi / float(COILS), fi / float(COILS) + 0.12, charge);
        vec2 e = vec2(uv.x / 0.34, (uv.y - y) / 0.045);
        float er = length(e);
        float ring = smoothstep(0.1, 0.0, abs(er - 1.0) * 0.34 / max(px * 2.5, 0.001) * 0.01);
        ring = exp(-abs(er - 1.0) * 18.0);
        vec3 metal = vec3(0.18, 0.19, 0.22) * (0.4 + 0.6 * (1.0 - abs(e.x)));
        vec3 rc = metal * ring + vec3(0.3, 0.7, 1.0) * ring * lit * (1.2 + 0.4 * sin(t * 20.0 + fi)) + vec3(1.0) * ring * flare;
        // soft halo around a lit coil
        rc += vec3(0.2, 0.5, 1.0) * exp(-abs(er - 1.0) * 4.0) * lit * 0.15;
        if (e.y > 0.0) back += rc; else front += rc;
    }
    col += back;
    col = col * (1.0 - core * 0.9) + plasma;
    col += front;

    // arcs: jagged bolts from the core to the lit coils, each alive for a short flicker
    for (int k = 0; k < 3; k++) {
        float fk = float(k);
        float slot = floor(t * (5.0 + fk * 2.0) + fk * 3.7);
        float h1 = noiseTex(vec2(slot * 0.173, fk * 0.31 + 0.1));
        float h2 = noiseTex(vec2(slot * 0.291 + 0.5, fk * 0.17 + 0.6));
        float live = step(0.35 - 0.3 * charge, h1) * step(0.05, charge);
        float coil = floor(h2 * float(COILS) * min(charge * 1.2, 1.0));
        float side = h1 > 0.67 ? -1.0 : 1.0;
        vec2 a = vec2(side * edge * 0.8, -0.38 + coil * 0.15 + (h1 - 0.5) * 0.1);
        vec2 b = vec2(side * 0.34 * (0.7 + 0.3 * h2), -0.38 + coil * 0.15 + 0.01);
        float s = clamp((uv.x - a.x) / (b.x - a.x), 0.0, 1.0);
        float jag = (noiseTex(vec2(s * 0.035 + slot * 0.37, fk * 0.5)) - 0.5) * 0.14 + (noiseTex(vec2(s * 0.12 + slot * 0.11, 0.7)) - 0.5) * 0.05;
        float yy = mix(a.y, b.y, s) + jag * sin(s * PI);
        float inX = step(min(a.x, b.x), uv.x) * step(uv.x, max(a.x, b.x));
        float dist = abs(uv.y - yy);
        col += vec3(0.6, 0.85, 1.0) * live * inX * (smoothstep(2.0 * px, 0.0, dist) * 1.5 + exp(-dist * 120.0) * 0.4);
    }

    // the flare at the end: the core whites out the chamber
    col += vec3(0.85, 0.92, 1.0) * flare * flare * (0.15 + 0.6 * exp(-abs(uv.x) * 4.0));

    // gallery rail across the foreground in silhouette
    float rail = step(abs(uv.y + 0.44), 0.008) + step(abs(uv.y + 0.49), 0.012);
    float post = step(abs(fract(uv.x * 2.5) - 0.5), 0.012) * step(uv.y, -0.43);
    col = mix(col, vec3(0.01) + plasmaCol * 0.05 * coreLight, clamp(rail + post, 0.0, 1.0));

    col = col / (1.0 + 0.35 * col);
    col *= 0.35 + 0.65 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col *= smoothstep(0.0, 0.5, t);
    gl_FragColor = vec4(col, 1.0);
}
