// The spaceship: a long cruiser sweeps in over the camera towards a planet
// (unit 4, an equirectangular map), its hull plated with unit 0, its lit
// windows showing the glow of the consoles inside (unit 2). At the end the
// engines flare and it pulls away.

float hash12(vec2 p)
{
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}

float sdBox(vec3 p, vec3 b)
{
    vec3 q = abs(p) - b;
    return length(max(q, 0.0)) + min(max(q.x, max(q.y, q.z)), 0.0);
}

float sdCapX(vec3 p, float h, float r)
{
    p.x -= clamp(p.x, -h, h);
    return length(p) - r;
}

// ship in its own frame: nose towards +x
float ship(vec3 p)
{
    // tapering main hull
    float taper = 1.0 - 0.65 * smoothstep(0.5, 3.2, p.x);
    vec3 hp = p;
    hp.yz /= taper;
    float d = sdBox(hp, vec3(3.2, 0.28, 0.42)) * taper - 0.04;
    // bridge tower and a dorsal spine
    d = min(d, sdBox(p - vec3(-1.6, 0.42, 0.0), vec3(0.45, 0.16, 0.22)) - 0.03);
    d = min(d, sdBox(p - vec3(-0.2, 0.3, 0.0), vec3(1.8, 0.05, 0.08)));
    // engine pods
    vec3 ep = p - vec3(-3.0, -0.05, 0.0);
    ep.z = abs(ep.z) - 0.5;
    d = min(d, sdCapX(ep, 0.55, 0.17));
    // ribs along the keel
    vec3 rp = p;
    rp.x = mod(rp.x + 0.25, 0.5) - 0.25;
    float ribs = sdBox(rp, vec3(0.04, 0.32, 0.47)) - 0.01;
    d = min(d, max(ribs, abs(p.x) - 2.2));
    return d;
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    vec3 ro = vec3(0.0, -0.6, -7.0);
    vec3 rd = normalize(vec3(uv, 1.7));
    rd.yz = mat2(cos(0.12), -sin(0.12), sin(0.12), cos(0.12)) * rd.yz;

    // the ship's path: it comes over the camera from behind and heads for
    // the planet, accelerating away from 6 s
    float go = max(t - 6.0, 0.0);
    vec3 spos = vec3(0.35 - 0.06 * t, 0.45 - 0.03 * t, -12.0 + t * 2.4 + go * go * 2.2);
    float yaw = 0.12 - 0.015 * t;
    mat2 ry = mat2(cos(yaw), -sin(yaw), sin(yaw), cos(yaw));
    float roll = 0.12 * sin(t * 0.35);
    mat2 rr = mat2(cos(roll), -sin(roll), sin(roll), cos(roll));

    // background: planet below, stars above
    vec3 col = vec3(0.0);
    vec2 sg = vec2(atan(rd.x, rd.z), rd.y) * 150.0;
    float sh = hash12(floor(sg));
    col += step(0.985, sh) * smoothstep(0.3, 0.0, length(fract(sg) - 0.5)) * (0.3 + 0.7 * fract(sh * 91.0)) * vec3(0.9, 0.95, 1.0);
    vec3 pc = vec3(0.0, -9.5, 22.0);
    vec3 oc = ro - pc;
    float b = dot(oc, rd);
    float c = dot(oc, oc) - 81.0;
    float disc = b * b - c;
    vec3 sunDir = normalize(vec3(0.7, 0.6, -0.3));
    float closest = sqrt(max(dot(oc, oc) - b * b, 0.0));
    if (disc > 0.0) {
        vec3 n = normalize(oc + rd * (-b - sqrt(disc)));
        float lon = atan(n.x, -n.z) / 6.2831853 + 0.3 + t * 0.004;
        float lat = acos(clamp(n.y, -1.0, 1.0)) / 3.14159265;
        vec3 tex = texture2D(iChannel4, vec2(lon, 1.0 - lat)).rgb;
        float diff = max(dot(n, sunDir), 0.0);
        float fres = pow(1.0 - max(dot(n, -rd), 0.0), 2.5);
        col = tex * (0.03 + diff * 1.1) + vec3(0.3, 0.55, 1.0) * fres * (0.2 + diff);
    }
    col += vec3(0.3, 0.55, 1.0) * exp(-max(closest - 9.0, 0.0) * 3.0) * step(9.0, closest) * 0.6;

    // march the ship
    float dist = 0.0;
    float hit = 0.0;
    float engineD = 1e3;
    vec3 lp = vec3(0.0);
    for (int i = 0; i < 72; i++) {
        vec3 q = ro + rd * dist - spos;
        // the nose (+x in the ship's frame) points down the world's +z
        vec3 p = vec3(q.z, q.y, -q.x);
        p.xz = ry * p.xz;
        p.yz = rr * p.yz;
        float d = ship(p);
        // engine exhaust glow accumulates near the nozzles
        vec3 ep = p - vec3(-3.6, -0.05, 0.0);
        ep.z = abs(ep.z) - 0.5;
        engineD = min(engineD, length(ep * vec3(0.5, 1.0, 1.0)));
        if (d < 0.002) { hit = 1.0; lp = p; break; }
        dist += d;
        if (dist > 40.0) break;
    }
    if (hit > 0.5) {
        vec2 e = vec2(0.003, 0.0);
        vec3 n = normalize(vec3(ship(lp + e.xyy) - ship(lp - e.xyy), ship(lp + e.yxy) - ship(lp - e.yxy), ship(lp + e.yyx) - ship(lp - e.yyx)));
        // light in the ship's own frame
        vec3 l = vec3(sunDir.z, sunDir.y, -sunDir.x);
        l.xz = ry * l.xz;
        l.yz = rr * l.yz;
        vec3 an = abs(n);
        vec2 puv = an.x > max(an.y, an.z) ? lp.yz : (an.y > an.z ? lp.xz : lp.xy);
        float plate = texture2D(iChannel0, puv * 0.35).r;
        float seams = smoothstep(0.02, 0.0, min(abs(fract(puv.x * 4.0) - 0.5), abs(fract(puv.y * 6.0) - 0.5)) - 0.46);
        vec3 alb = mix(vec3(0.35, 0.37, 0.4), vec3(0.6, 0.6, 0.62), plate) * (1.0 - 0.35 * seams);
        float diff = max(dot(n, l), 0.0);
        float fill = max(-n.y, 0.0) * 0.8 + 0.15;
                col = alb * (diff * vec3(1.1, 1.05, 1.0) + vec3(0.1, 0.2, 0.35) * fill + 0.03);
        // rows of windows on the flanks show the consoles inside
        vec2 w = vec2(lp.x * 9.0, lp.y * 14.0);
        vec2 wf = fract(w) - 0.5;
        float isSide = step(0.8, an.z);
        float win = isSide * step(abs(wf.x), 0.3) * step(abs(wf.y), 0.22) * step(0.35, hash12(floor(w))) * step(abs(lp.y), 0.2);
        vec3 screen = texture2D(iChannel2, vec2(fract(lp.x * 0.3), 1.0 - fract(lp.y * 2.0 + 0.5))).rgb;
        col += win * (vec3(1.0, 0.8, 0.5) * 0.6 + screen * 0.8);
        // rows of small amber lights along the belly
        vec2 bl = vec2(lp.x * 5.0, lp.z * 5.0);
        float belly = step(0.8, -n.y) * smoothstep(0.12, 0.0, length(fract(bl) - 0.5)) * step(0.5, hash12(floor(bl) + 9.0));
        col += vec3(1.0, 0.7, 0.35) * belly * 1.5;
        // running lights blink along the spine
        float blink = step(0.9, fract(t * 0.8)) * smoothstep(0.06, 0.0, length(lp - vec3(2.9, 0.1, 0.0)));
        col += vec3(1.0, 0.2, 0.1) * blink * 4.0;
        col += vec3(0.4, 0.6, 1.0) * pow(max(dot(n, normalize(l + vec3(0.0, 0.0, -1.0))), 0.0), 40.0) * 0.2;
    }
    // engines: always idling, flaring as it leaves
    float flare = 0.35 + 2.5 * smoothstep(5.5, 7.0, t);
    float glow = 0.004 / (engineD * engineD + 0.004) + 0.02 / (engineD + 0.05);
    if (hit > 0.5 && lp.x > -3.45) glow *= 0.15;
    col += vec3(0.4, 0.65, 1.0) * glow * flare * 0.5;

    col *= smoothstep(0.0, 0.8, t);
    vec2 q = gl_FragCoord.xy / res;
    col *= 0.45 + 0.55 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col = 1.0 - exp(-col * 1.5);
    gl_FragColor = vec4(col, 1.0);
}
