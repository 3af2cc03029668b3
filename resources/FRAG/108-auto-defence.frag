// Auto-defence: high above the planet of channel 2 the ship's twin turret tracks incoming
// drones, locks on and fires streams of tracers until each drone bursts into a fireball; the
// last one goes up with a flash. Channel 0 breaks up the fire, channel 3 is the gun metal,
// channel 1 the small camera feed in the corner. Holding a mouse button takes over the aim.

#define PI 3.14159265
#define GAP 1.55   // seconds between engagements
#define BOOM 1.3   // seconds from an engagement's start to the burst

float hash11(float n)
{
    return fract(sin(n * 61.73) * 43758.5453);
}

// noise read between texel centres of the noise picture with a smoothed blend: the filter
// does the interpolation, the bent coordinate hides the texel grid
float texNoise(vec2 p)
{
    vec2 sz = iChannelResolution[0].xy;
    vec2 c = p * sz;
    vec2 i = floor(c);
    vec2 f = fract(c);
    f = f * f * (3.0 - 2.0 * f);
    return texture2D(iChannel0, (i + f + 0.5) / sz).r;
}

float segDist(vec2 p, vec2 a, vec2 b)
{
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h);
}

// drone k: screen position and apparent size at time t
vec3 drone(float k, float t)
{
    float h = hash11(k + 1.0);
    float age = t - k * GAP + 0.6;
    vec2 from = vec2((h - 0.5) * 1.4, 0.2 + 0.2 * hash11(k + 7.0));
    vec2 p = from * exp(-age * 0.25) + vec2(sin(age * (1.5 + h)) * 0.08, cos(age * 1.3) * 0.05);
    float size = 0.012 + 0.008 * age;
    return vec3(p, size);
}

void main()
{
    float t = iGlobalTime;
    vec2 res = iResolution.xy;
    vec2 q = gl_FragCoord.xy / res;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float px = 1.0 / res.y;

    // which drone is engaged, and when each one bursts
    float k = min(floor(t / GAP + 0.15), 3.0);
    float boomT = k * GAP + BOOM;
    vec3 d = drone(k, t);
    vec2 aim = d.xy;
    if (iMouse.z > 0.0) aim = (iMouse.xy - 0.5 * res) / res.y;
    float firing = step(k * GAP + 0.35, t) * step(t, boomT);

    // camera: follows the aim a little and recoils while firing
    vec2 cam = aim * 0.25 + firing * 0.003 * vec2(sin(t * 83.0), cos(t * 71.0));

    vec2 sp = uv + cam;   // position on the sky in screen units

    // stars, then the planet below: a lit globe with the map of channel 2 and a blue rim
    vec2 sc = floor(sp * 220.0);
    float sh = fract(sin(dot(sc, vec2(12.9898, 78.233))) * 43758.5453);
    vec3 col = vec3(0.004, 0.006, 0.014) + vec3(0.8, 0.85, 1.0) * step(0.993, sh) * (sh - 0.993) * 120.0;
    vec2 pc = sp - vec2(0.45, -1.05);
    float pr = 0.85;
    float pd = length(pc);
    if (pd < pr) {
        vec3 n = vec3(pc / pr, sqrt(max(0.0, 1.0 - pd * pd / (pr * pr))));
        float lon = atan(n.x, n.z) + t * 0.02;
        float lat = asin(clamp(n.y, -1.0, 1.0));
        vec2 gt = vec2(lon / (2.0 * PI) + 0.5, lat / PI + 0.5);
        vec3 g = texture2D(iChannel2, vec2(fract(gt.x), 1.0 - gt.y)).rgb;
        float lit = max(dot(n, normalize(vec3(-0.6, 0.5, 0.6))), 0.0);
        col = g * (0.05 + 1.1 * lit) + vec3(0.3, 0.55, 1.0) * pow(1.0 - n.z, 3.0) * (0.2 + lit);
    }
    col += vec3(0.3, 0.55, 1.0) * exp(-max(pd - pr, 0.0) * 25.0) * step(pr, pd) * 0.35;

    // drones, their engines and their fireballs
    for (int i = 0; i < 4; i++) {
        float fi = float(i);
        float bt = fi * GAP + BOOM;
        vec3 dr = drone(fi, min(t, bt));
        vec2 rel = sp - dr.xy - cam * 0.0;
        float alive = step(fi * GAP - 0.6, t) * step(t, bt);
        if (alive > 0.5) {
            // hull: a dark wedge with a hot engine glow
            float dd = length(rel * vec2(1.0, 2.2)) - dr.z;
            col = mix(col, vec3(0.05, 0.05, 0.06), smoothstep(px, -px, dd));
            col += vec3(1.0, 0.5, 0.2) * (dr.z * dr.z * 0.4) / (dot(rel, rel) + dr.z * dr.z * 0.1) * (0.7 + 0.3 * sin(t * 40.0 + fi));
            col += vec3(0.9, 0.2, 0.1) * smoothstep(dr.z * 0.3, 0.0, length(rel - vec2(dr.z, 0.0))) * step(0.5, fract(t * 3.0 + fi * 0.3));
        }
        // burst: an expanding ball of fire broken up by noise, then smoke
        float age = t - bt;
        if (age > 0.0 && age < 2.5) {
            float big = i == 3 ? 2.2 : 1.0;
            float rad = (0.03 + 0.16 * (1.0 - exp(-age * 4.0))) * big;
            float r = length(rel) / rad;
            if (r < 1.6) {
                float n = texNoise(rel * 0.05 / big + vec2(fi * 0.13, age * 0.004));
                float n2 = texNoise(rel * 0.13 / big - vec2(age * 0.006, fi * 0.21));
                float n3 = texture2D(iChannel0, rel * 1.5 / big + vec2(age * 0.05)).r;
                float ball = smoothstep(1.0, 0.3, r + (n - 0.5) * 0.9 + (n2 - 0.5) * 0.4 + (n3 - 0.5) * 0.15);
                float heat = exp(-age * 2.2);
                vec3 fire = mix(vec3(0.25, 0.08, 0.03), vec3(1.0, 0.75, 0.35), heat * (1.2 - r));
                fire = mix(vec3(0.08, 0.07, 0.07), fire, clamp(heat * 2.0, 0.0, 1.0));
                col = mix(col, fire * (0.5 + heat * 2.5), ball * clamp(1.6 - age * 0.6, 0.0, 1.0));
            }
            // shock ring and sparks
            float ring = abs(length(rel) - age * 0.6 * big);
            col += vec3(1.0, 0.8, 0.5) * exp(-ring * 140.0) * exp(-age * 3.0) * big;
            col += vec3(1.0, 0.9, 0.7) * exp(-age * 10.0) * 0.5 * big * big * exp(-length(rel) * 3.0);
        }
    }

    // tracers from two muzzles, converging on the aim point
    if (firing > 0.5) {
        for (int g = 0; g < 2; g++) {
            vec2 muzzle = vec2(g == 0 ? -0.62 : 0.62, -0.36) * vec2(res.x / res.y / 1.778, 1.0);
            vec2 target = aim - cam * 0.0;
            for (int b = 0; b < 6; b++) {
                float f = fract(t * 3.2 + float(b) / 6.0 + float(g) * 0.08);
                float f2 = max(f - 0.06, 0.0);
                vec2 pa = mix(muzzle, target, 1.0 - pow(1.0 - f, 2.2));
                vec2 pb = mix(muzzle, target, 1.0 - pow(1.0 - f2, 2.2));
                float w = mix(0.006, 0.0015, f);
                float sd = segDist(uv, pa, pb);
                col += vec3(1.0, 0.85, 0.45) * smoothstep(w + px, 0.0, sd) * 1.5;
                col += vec3(1.0, 0.5, 0.2) * exp(-sd / (w * 4.0)) * 0.25;
            }
            // muzzle flash
            float mf = step(0.5, fract(t * 19.0 + float(g) * 0.5));
            col += vec3(1.0, 0.75, 0.4) * mf * 0.03 / (dot(uv - muzzle, uv - muzzle) + 0.01);
        }
    }

    // gun barrels in the lower corners, metal from channel 3 at its own proportions
    vec2 tsz = iChannelResolution[3].xy;
    float tr = tsz.x / max(tsz.y, 1.0);
    for (int g = 0; g < 2; g++) {
        float sx = g == 0 ? -1.0 : 1.0;
        vec2 bp = uv - vec2(sx * 0.78, -0.5) * vec2(res.x / res.y / 1.778, 1.0);
        vec2 dir = normalize(vec2(-sx * 0.55, 0.5));
        float along = dot(bp, dir);
        float across = abs(bp.x * dir.y - bp.y * dir.x);
        float recoil = firing * 0.01 * step(0.5, fract(t * 19.0 + float(g) * 0.5));
        float width = 0.045 - along * 0.06;
        if (along > -0.2 && along < 0.25 - recoil && across < width) {
            vec3 m = texture2D(iChannel3, vec2(along * 2.0 / tr, across * 4.0)).rgb;
            float shade = 1.0 - across / width;
            col = (vec3(0.12, 0.12, 0.13) + m * 0.12) * (0.3 + 0.9 * shade * shade);
            col += vec3(1.0, 0.6, 0.3) * firing * 0.2 * smoothstep(0.1, 0.25, along);
        }
    }

    // targeting display: lock box on the aim, range ring, lead marks
    vec2 ar = uv - aim;
    float lockIn = smoothstep(k * GAP - 0.2, k * GAP + 0.35, t);
    float bsz = mix(0.14, 0.045, lockIn);
    vec2 ab = abs(ar);
    float corner = step(bsz * 0.55, max(ab.x, ab.y)) * step(min(ab.x, ab.y), bsz * 0.45) ;
    float box = smoothstep(1.5 * px, 0.0, abs(max(ab.x, ab.y) - bsz)) * (1.0 - step(bsz * 0.45, min(ab.x, ab.y)));
    vec3 hudCol = mix(vec3(0.3, 1.0, 0.6), vec3(1.0, 0.3, 0.15), firing);
    col += hudCol * box * 0.9 * step(0.0, t - 0.3);
    float ringD = abs(length(uv) - 0.3);
    float tick = step(0.85, fract(atan(uv.y, uv.x) / (2.0 * PI) * 24.0));
    col += vec3(0.3, 1.0, 0.6) * smoothstep(1.5 * px, 0.0, ringD) * (0.15 + 0.35 * tick);
    col += vec3(0.3, 1.0, 0.6) * smoothstep(1.5 * px, 0.0, abs(length(uv) - 0.012)) * 0.7;

    // camera feed in the upper right corner
    vec2 fpos = (uv - vec2(0.52 * res.x / res.y / 1.778, 0.3)) / vec2(0.2, 0.1125);
    if (abs(fpos.x) < 1.0 && abs(fpos.y) < 1.0) {
        vec2 tc = fpos * 0.5 + 0.5;
        vec3 feed = texture2D(iChannel1, vec2(tc.x, 1.0 - tc.y)).rgb;
        feed = vec3(dot(feed, vec3(0.3, 0.59, 0.11))) * vec3(0.6, 1.0, 0.7);
        feed *= 0.8 + 0.2 * sin(tc.y * 200.0 + t * 10.0);
        col = mix(col, feed, 0.8);
        col += vec3(0.3, 1.0, 0.6) * 0.6 * step(0.97, max(abs(fpos.x), abs(fpos.y)));
    }

    // the last burst whites out the view for a moment
    float fl = t - (3.0 * GAP + BOOM);
    col += vec3(1.0, 0.9, 0.8) * exp(-max(fl, 0.0) * 5.0) * step(0.0, fl) * 0.8;

    col = col / (1.0 + 0.25 * col);
    col *= 0.35 + 0.65 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col *= smoothstep(0.0, 0.3, t);
    gl_FragColor = vec4(col, 1.0);
}
