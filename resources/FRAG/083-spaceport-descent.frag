// Final approach: the shuttle descends through thin haze over the spaceport
// at dusk, banking round to line up on its pad. Concrete aprons (unit 3) and
// paved lanes (unit 1) between blocks of hangars; chasing approach lights
// lead in and the pad beacon flares as the craft settles over it.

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

// hangar blocks on a grid, kept clear of the pad and the approach lane
float blocks(vec3 p)
{
    vec2 cell = floor(p.xz / 4.0);
    vec2 q = p.xz - (cell + 0.5) * 4.0;
    float h = hash12(cell);
    float height = 0.3 + 1.6 * h * h;
    vec2 cc = (cell + 0.5) * 4.0;
    float keep = step(8.0, length(cc)) * step(3.0, abs(cc.x)) * step(0.3, h);
    vec3 b = vec3(1.2 + 0.5 * fract(h * 7.0), height, 1.2 + 0.5 * fract(h * 13.0));
    vec2 dq = abs(q) - vec2(b.x, b.z);
    float dxz = length(max(dq, 0.0)) + min(max(dq.x, dq.y), 0.0);
    float d = max(dxz, p.y - height);
    // cells without a hangar report a safe step to the next cell
    return keep > 0.5 ? min(d, 2.0) : 2.0;
}

float scene(vec3 p)
{
    return min(p.y, blocks(p));
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    // descent path: a wide curve that ends above the pad at the origin
    float k = smoothstep(0.0, 15.5, t);
    float ease = 1.0 - (1.0 - k) * (1.0 - k);
    float orbitA = mix(2.4, 0.0, ease);
    float radius = mix(38.0, 7.0, ease);
    float height = mix(26.0, 10.0, ease);
    vec3 ro = vec3(sin(orbitA) * radius, height, -cos(orbitA) * radius);
    vec3 ta = vec3(0.0, 0.0, mix(6.0, 0.0, ease));
    vec3 ww = normalize(ta - ro);
    float bank = 0.25 * (1.0 - ease) * sin(t * 0.3 + 0.5);
    vec3 uu = normalize(cross(vec3(sin(bank), cos(bank), 0.0), ww));
    vec3 vv = cross(ww, uu);
    vec3 rd = normalize(uv.x * uu + uv.y * vv + 1.5 * ww);

    // dusk sky
    vec3 sky = mix(vec3(0.9, 0.5, 0.3), vec3(0.15, 0.2, 0.4), smoothstep(-0.05, 0.4, rd.y));
    vec3 col = sky;
    vec3 sunDir = normalize(vec3(-0.7, 0.3, 0.6));

    // skip the empty air down to the top of the tallest hangar
    float dist = rd.y < 0.0 ? max((ro.y - 2.0) / -rd.y, 0.0) : 200.0;
    float hit = 0.0;
    for (int i = 0; i < 48; i++) {
        vec3 p = ro + rd * dist;
        float d = scene(p);
        if (d < 0.002 * dist) { hit = 1.0; break; }
        dist += d;
        if (dist > 140.0) break;
    }
    if (hit > 0.5) {
        vec3 p = ro + rd * dist;
        vec2 e = vec2(0.01, 0.0);
        vec3 n = normalize(vec3(scene(p + e.xyy) - scene(p - e.xyy), scene(p + e.yxy) - scene(p - e.yxy), scene(p + e.yyx) - scene(p - e.yyx)));
        float fade = exp(-dist * 0.04);
        vec3 alb;
        vec2 g = p.xz;
        if (p.y < 0.1) {
            vec3 conc = texture2D(iChannel3, vec2(g.x * 0.08, 1.0 - g.y * 0.08)).rgb;
            vec3 lane = texture2D(iChannel1, vec2(g.x * 0.3, 1.0 - g.y * 0.3)).rgb;
            conc = mix(vec3(0.45), conc, fade);
            lane = mix(vec3(0.35, 0.32, 0.3), lane, fade);
            float road = smoothstep(0.6, 0.5, abs(fract(g.x / 4.0) - 0.5) * 4.0) + smoothstep(0.6, 0.5, abs(fract(g.y / 4.0) - 0.5) * 4.0);
            alb = mix(conc * 0.8, lane * 0.7, clamp(road, 0.0, 1.0) * step(7.0, length(g)));
            // the pad: a pale disc with a ring and a cross
            float r = length(g);
            float pad = smoothstep(5.0, 4.9, r);
            alb = mix(alb, conc * 1.1 + 0.1, pad);
            float ring = smoothstep(0.12, 0.0, abs(r - 4.2)) + smoothstep(0.1, 0.0, abs(r - 2.0));
            float cross1 = step(abs(g.x), 0.12) * step(abs(g.y), 1.5) + step(abs(g.y), 0.12) * step(abs(g.x), 1.5);
            alb = mix(alb, vec3(0.9, 0.75, 0.2), clamp(ring + cross1, 0.0, 1.0) * pad);
            // the approach lane: centre line of lights leading to the pad
            alb = mix(alb, vec3(0.2), step(abs(g.x), 1.2) * step(5.0, -g.y) * 0.6);
        } else {
            // hangar roofs and walls
            float h = hash12(floor(g / 4.0));
            alb = mix(vec3(0.35, 0.36, 0.4), vec3(0.5, 0.45, 0.4), h);
            alb *= 0.8 + 0.2 * vnoise(g * 3.0 + p.y * 5.0);
            // lit windows in the walls
            vec2 wg = vec2(g.x + g.y, p.y) * vec2(3.0, 5.0);
            vec2 wf = abs(fract(wg) - 0.5);
            float win = step(0.5, abs(n.x) + abs(n.z)) * step(0.55, hash12(floor(wg))) * step(wf.x, 0.3) * step(wf.y, 0.2) * step(0.15, p.y);
            alb += vec3(1.0, 0.75, 0.4) * win * 0.6;
        }
        float diff = max(dot(n, sunDir), 0.0);
        // soft shadow cast by the hangars
        float sh = 1.0;
        float st = 0.1;
        for (int j = 0; j < 10; j++) {
            float h = scene(p + n * 0.02 + sunDir * st);
            sh = min(sh, 8.0 * h / st);
            st += clamp(h, 0.3, 2.5);
        }
        sh = clamp(sh, 0.0, 1.0);
        col = alb * (diff * sh * vec3(1.3, 0.8, 0.5) + vec3(0.12, 0.16, 0.3));
        col = mix(col, sky * 0.8, 1.0 - exp(-dist * 0.008));
    }

    // lights: chasing approach strobes and the pad beacon, drawn as glows
    vec3 lightAcc = vec3(0.0);
    for (int i = 0; i < 8; i++) {
        float fi = float(i);
        vec3 lp = vec3(0.0, 0.1, -6.0 - fi * 3.0);
        float chase = exp(-pow(fract(t * 0.8) * 10.0 - (7.0 - fi) * 1.2, 2.0) * 0.8);
        vec3 v = lp - ro;
        float along = dot(v, rd);
        float d = length(v - rd * along);
        float sz = 0.06 + 0.004 * along;
        lightAcc += vec3(1.0, 0.95, 0.8) * (sz * sz / (d * d + sz * sz)) * (0.15 + 1.2 * chase) * step(0.0, along);
    }
    for (int i = 0; i < 6; i++) {
        float a = float(i) * 1.0472;
        vec3 lp = vec3(cos(a) * 4.7, 0.1, sin(a) * 4.7);
        vec3 v = lp - ro;
        float along = dot(v, rd);
        float d = length(v - rd * along);
        float sz = 0.05 + 0.004 * along;
        float blink = 0.5 + 0.5 * step(0.5, fract(t * 1.5 + float(i) * 0.1));
        lightAcc += vec3(0.3, 1.0, 0.5) * (sz * sz / (d * d + sz * sz)) * blink;
    }
    col += lightAcc;
    // the beacon flares in the last seconds
    float beacon = smoothstep(12.0, 15.0, t);
    vec3 bv = vec3(0.0, 0.2, 0.0) - ro;
    float bd = length(bv - rd * dot(bv, rd));
    col += vec3(1.0, 0.5, 0.2) * beacon * 0.04 / (bd * bd + 0.04) * (0.7 + 0.3 * sin(t * 12.0));

    // thin haze layers the craft drops through early on
    float hazeA = (1.0 - smoothstep(1.5, 5.0, t)) * smoothstep(0.35, 0.8, vnoise(uv * 3.0 + vec2(t * 0.3, -t * 0.8)));
    col = mix(col, vec3(0.8, 0.65, 0.6), hazeA * 0.5);

    col *= smoothstep(0.0, 1.2, t);
    vec2 q = gl_FragCoord.xy / res;
    col *= 0.45 + 0.55 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col = 1.0 - exp(-col * 1.4);
    gl_FragColor = vec4(col, 1.0);
}
