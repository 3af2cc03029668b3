// Planet approach: a living world grows in the window while the navigation
// computer lays its survey grid over it. Dragging the mouse swings the sun.

#define PI  3.14159265
#define TAU 6.2831853

float hash12(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

// smooth bilinear read of the 256-texel noise tile (hides the texel grid)
float smoothTap(vec2 p)
{
    vec2 q = p * 256.0 - 0.5;
    vec2 i = floor(q);
    vec2 f = fract(q);
    f = f * f * (3.0 - 2.0 * f);
    return texture2D(iChannel0, (i + f + 0.5) / 256.0).r;
}

// one noise tap projected on the three axis planes, weighted by the normal
float triTap(vec3 p, vec3 w)
{
    return smoothTap(p.yz) * w.x + smoothTap(p.zx) * w.y + smoothTap(p.xy) * w.z;
}

// fractal terrain height on the unit sphere
float terrain(vec3 n, float base)
{
    vec3 w = abs(n);
    w = w * w * w;
    w /= w.x + w.y + w.z;
    float h = 0.0;
    float amp = 0.5;
    vec3 p = n * base;
    for (int i = 0; i < 4; i++)
    {
        h += amp * triTap(p + float(i) * 0.37, w);
        p *= 2.07;
        amp *= 0.5;
    }
    return h / 0.9375;
}

vec2 sphereHit(vec3 ro, vec3 rd, float r)
{
    float b = dot(ro, rd);
    float c = dot(ro, ro) - r * r;
    float h = b * b - c;
    if (h < 0.0) return vec2(-1.0);
    h = sqrt(h);
    return vec2(-b - h, -b + h);
}

mat3 lookAt(vec3 eye, vec3 target)
{
    vec3 f = normalize(target - eye);
    vec3 r = normalize(cross(f, vec3(0.0, 1.0, 0.0)));
    vec3 u = cross(r, f);
    return mat3(r, u, f);
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    // the mouse, when held, turns the sun around the planet
    float held = step(0.5, iMouse.x + iMouse.y);
    vec2 m = iMouse.xy / res - 0.5;
    float sunYaw = 3.55 + 0.2 * t + held * m.x * 4.0;
    float sunPitch = 0.35 + held * m.y * 2.0;
    vec3 sunDir = normalize(vec3(cos(sunYaw) * cos(sunPitch), sin(sunPitch), sin(sunYaw) * cos(sunPitch)));

    // approach: the camera closes in and drifts around the limb
    float k = smoothstep(0.0, 6.0, t);
    float dist = mix(6.5, 1.75, k * k * (0.6 + 0.4 * k));
    float orbit = -0.5 + 0.25 * t;
    vec3 ro = vec3(sin(orbit) * dist, 0.25 + 0.1 * k, -cos(orbit) * dist);
    vec3 target = vec3(0.0, 0.0, 0.0) + vec3(0.35, 0.1, 0.0) * k;
    vec3 rd = lookAt(ro, target) * normalize(vec3(uv, 1.6));

    // starfield backdrop
    vec2 sp = vec2(atan(rd.z, rd.x), asin(rd.y)) * 120.0;
    float star = hash12(floor(sp));
    vec3 col = vec3(pow(star, 80.0)) * 1.5 * smoothstep(0.4, 0.0, length(fract(sp) - 0.5));
    col += vec3(0.02, 0.015, 0.04) * (1.0 + rd.y);

    // the sun as a soft glare
    float sunAmt = max(dot(rd, sunDir), 0.0);
    col += vec3(1.0, 0.85, 0.6) * pow(sunAmt, 600.0) * 6.0 + vec3(1.0, 0.7, 0.4) * pow(sunAmt, 12.0) * 0.15;

    float spin = t * 0.04;
    vec2 hp = sphereHit(ro, rd, 1.0);
    vec2 ha = sphereHit(ro, rd, 1.1);

    if (hp.x > 0.0)
    {
        vec3 p = ro + rd * hp.x;
        vec3 n = normalize(p);
        float lon = atan(n.z, n.x) / TAU + spin;
        float lat = asin(n.y) / PI + 0.5;
        float cs = cos(spin * TAU), sn = sin(spin * TAU);
        vec3 bn = vec3(cs * n.x + sn * n.z, n.y, -sn * n.x + cs * n.z);

        float h = terrain(bn, 0.16);
        h = smoothstep(0.22, 0.85, h);
        float sea = 0.52;
        float land = smoothstep(sea, sea + 0.01, h);
        float ice = smoothstep(0.82, 0.88, abs(n.y) + h * 0.08);

        vec3 ocean = mix(vec3(0.01, 0.05, 0.16), vec3(0.03, 0.18, 0.32), smoothstep(0.3, sea, h));
        vec3 ground = mix(vec3(0.18, 0.28, 0.08), vec3(0.45, 0.36, 0.22), smoothstep(sea + 0.05, 0.85, h));
        ground = mix(ground, vec3(0.5, 0.46, 0.42), smoothstep(0.86, 0.95, h));
        vec3 surf = mix(ocean, ground, land);
        surf = mix(surf, vec3(0.85, 0.9, 0.95), ice);

        float diff = dot(n, sunDir);
        float day = smoothstep(-0.08, 0.25, diff);
        vec3 lit = surf * (max(diff, 0.0) * 1.4 + 0.02);

        // glint of the sun on open water
        vec3 hv = normalize(sunDir - rd);
        lit += vec3(1.0, 0.85, 0.6) * pow(max(dot(n, hv), 0.0), 60.0) * (1.0 - land) * (1.0 - ice) * day * 0.8;

        // city lights on the night side
        float city = terrain(bn, 0.5);
        city = smoothstep(0.7, 0.8, city) * land * (1.0 - ice) * smoothstep(sea + 0.02, sea + 0.1, h);
        lit += vec3(1.0, 0.6, 0.25) * city * (1.0 - day) * 0.8;

        // clouds drifting a little faster than the ground
        vec3 cn = vec3(bn.x + 0.2 * sin(bn.y * 6.0 + t * 0.2), bn.y * 1.6, bn.z);
        float cl = terrain(cn, 0.11);
        cl = smoothstep(0.58, 0.75, cl);
        lit = mix(lit, vec3(1.0) * (max(diff, 0.0) * 1.2 + 0.01), cl * 0.8);

        // terminator warmth
        lit += vec3(0.5, 0.2, 0.05) * exp(-abs(diff + 0.03) * 30.0) * 0.12;

        // survey grid of latitude and longitude lines
        vec2 g = abs(fract(vec2(lon - spin, lat) * vec2(24.0, 12.0)) - 0.5);
        vec2 gw = fwidth(vec2(lon - spin, lat) * vec2(24.0, 12.0));
        float grid = max(smoothstep(gw.x * 1.5, 0.0, g.x), smoothstep(gw.y * 1.5, 0.0, g.y));
        float scanFront = fract(t * 0.3) * 2.0 - 1.0;
        float gridOn = smoothstep(1.0, 2.0, t) * (0.25 + 0.75 * exp(-abs(n.y - scanFront) * 8.0));
        lit += vec3(0.2, 0.9, 1.0) * grid * gridOn * 0.35 * (0.5 + 0.5 * (1.0 - day));

        col = lit;
    }

    // atmosphere: optical depth of the shell along the ray
    if (ha.x > -0.5 || ha.y > 0.0)
    {
        float enter = max(ha.x, 0.0);
        float leave = hp.x > 0.0 ? hp.x : ha.y;
        float path = max(leave - enter, 0.0);
        vec3 mid = ro + rd * (enter + 0.5 * path);
        float sunSide = dot(normalize(mid), sunDir);
        float glow = smoothstep(-0.35, 0.4, sunSide);
        vec3 air = mix(vec3(0.9, 0.35, 0.1), vec3(0.25, 0.55, 1.0), smoothstep(-0.1, 0.5, sunSide));
        float dens = 1.0 - exp(-path * 2.2);
        col += air * dens * glow * (hp.x > 0.0 ? 0.45 : 0.9);
    }

    // lock-on brackets closing around the planet's screen disc
    vec3 toP = -ro;
    float angR = asin(clamp(1.0 / length(toP), 0.0, 1.0));
    vec3 camF = normalize(target - ro);
    vec3 camR = normalize(cross(camF, vec3(0.0, 1.0, 0.0)));
    vec3 camU = cross(camR, camF);
    vec3 dP = normalize(toP);
    vec2 cP = vec2(dot(dP, camR), dot(dP, camU)) / dot(dP, camF) * 1.6;
    float rP = tan(angR) * 1.6 * (1.15 + 0.4 * exp(-t * 1.5));
    vec2 q = abs(uv - cP) - rP;
    float box = max(q.x, q.y);
    float corner = step(rP * 0.6, max(abs(uv - cP).x, abs(uv - cP).y) - min(abs(uv - cP).x, abs(uv - cP).y) * 0.0);
    float bw = 1.5 / res.y;
    float bracket = smoothstep(bw * 2.0, 0.0, abs(box)) * step(rP * 0.75, max(abs(uv - cP).x, abs(uv - cP).y) - 0.0) *
                    step(rP * 0.55, min(abs(uv - cP).x, abs(uv - cP).y));
    float blink = 0.7 + 0.3 * step(0.5, fract(t * 2.0));
    col += vec3(0.3, 1.0, 0.8) * bracket * corner * blink * smoothstep(0.8, 1.5, t) * smoothstep(0.75, 0.5, rP) * 0.8;

    // tone, vignette, fade in from black and a flare as the survey completes
    col = 1.0 - exp(-col * 1.3);
    col = pow(col, vec3(0.95, 0.97, 1.0));
    col *= 1.0 - 0.5 * dot(uv, uv);
    col += vec3(0.3, 0.8, 1.0) * 0.25 * exp(-abs(t - 5.6) * 10.0) * smoothstep(0.6, 0.0, abs(uv.y));
    col *= smoothstep(0.0, 0.7, t);
    col += (hash12(gl_FragCoord.xy) - 0.5) / 255.0;

    gl_FragColor = vec4(col, 1.0);
}
