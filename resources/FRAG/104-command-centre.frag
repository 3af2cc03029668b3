// The command centre: a dark room of consoles facing a wall of screens that wake one after the
// other: a radar with a turning sweep and contacts, the main tactical screen (channel 2) under a
// grid where a target gets marked and tracked, a side monitor with the same world turning as a
// globe, a holographic globe over the plotting table, and a wooden desk (channel 1) in front.

#define PI 3.14159265

float hash12(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

float boxDist(vec2 p, vec2 b)
{
    vec2 d = abs(p) - b;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

// a screen turning away from the viewer: maps a point to the screen's own 0..1 coordinates
vec2 panelCoords(vec2 p, vec2 c, vec2 hs, float turn)
{
    vec2 d = p - c;
    float x = d.x / hs.x;
    float depth = 1.0 + turn * x;
    return vec2(x * 0.5 + 0.5, d.y / (hs.y * depth) * 0.5 + 0.5);
}

float powerOn(float t, float t0)
{
    return smoothstep(t0, t0 + 0.35, t);
}

vec3 grade(vec3 c)
{
    return mix(vec3(dot(c, vec3(0.3, 0.59, 0.11))), c, 0.7) * vec3(0.8, 1.0, 1.1);
}

void main()
{
    float t = iGlobalTime;
    vec2 res = iResolution.xy;
    vec2 q = gl_FragCoord.xy / res;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float px = 1.0 / res.y;
    // the view drifts slowly across the room
    uv += vec2(0.03 * sin(t * 0.25), 0.01 * sin(t * 0.31));

    vec3 teal = vec3(0.25, 0.85, 1.0);
    vec3 amber = vec3(1.0, 0.6, 0.15);

    // room: dark wall with faint vertical ribs, lit from the screens
    vec3 col = vec3(0.012, 0.02, 0.03) * (1.0 + 0.5 * smoothstep(-0.5, 0.5, uv.y));
    col *= 0.85 + 0.15 * step(0.5, fract(uv.x * 6.0));

    float mainOn = powerOn(t, 1.6);
    float radarOn = powerOn(t, 0.5);
    float sideOn = powerOn(t, 1.0);
    float target = smoothstep(6.0, 7.0, t);
    float alert = smoothstep(10.0, 10.4, t);

    // main screen
    vec2 mc = vec2(0.0, 0.17);
    vec2 mh = vec2(0.46, 0.23);
    float dm = boxDist(uv - mc, mh);
    if (dm < 0.0) {
        vec2 tc = (uv - mc) / mh * 0.5 + 0.5;
        vec2 ptc = (tc - 0.5) * (0.9 - 0.25 * smoothstep(7.0, 12.0, t)) + 0.5 + vec2(0.08, 0.03) * smoothstep(7.0, 12.0, t);
        vec3 pic = grade(texture2D(iChannel2, vec2(ptc.x, 1.0 - ptc.y)).rgb);
        // tactical grid and a scan line
        vec2 g = abs(fract(tc * vec2(16.0, 8.0)) - 0.5);
        float grid = smoothstep(0.47, 0.5, max(g.x, g.y));
        vec3 scr = pic * 0.75 + teal * grid * 0.12;
        scr += teal * exp(-abs(tc.y - fract(t * 0.3)) * 120.0) * 0.15;
        // the target: a box that closes in on a point and follows it
        vec2 tp = vec2(0.62 + 0.03 * sin(t * 0.7), 0.55 + 0.02 * cos(t * 0.9));
        vec2 tr = (tc - tp) * vec2(mh.x / mh.y, 1.0);
        float bs = mix(0.4, 0.06, target);
        float bx = abs(boxDist(tr, vec2(bs))) ;
        float corner = step(bs * 0.6, abs(tr.x)) + step(bs * 0.6, abs(tr.y));
        vec3 mark = mix(amber, vec3(1.0, 0.2, 0.1), alert * step(0.5, fract(t * 3.0)));
        scr += mark * smoothstep(0.006, 0.0, bx) * step(1.0, corner) * target;
        scr += mark * smoothstep(0.004, 0.0, abs(length(tr) - bs * 0.3)) * target;
        scr += mark * smoothstep(0.003, 0.0, min(abs(tr.x), abs(tr.y))) * step(bs * 1.2, length(tr)) * target * 0.5;
        // wake: a bright horizontal line opens into the picture
        float open = step(abs(tc.y - 0.5), mainOn * 0.5);
        scr = scr * open + vec3(0.8, 0.95, 1.0) * (1.0 - mainOn) * open * 2.0;
        scr *= 0.9 + 0.1 * sin(gl_FragCoord.y * 1.7);
        col = scr * step(0.001, mainOn);
    }
    col += teal * exp(-abs(dm) / (2.0 * px)) * 0.35 * mainOn;
    col += teal * exp(-max(dm, 0.0) * 12.0) * 0.06 * mainOn;

    // radar on the left, turned towards the centre
    vec2 rc = panelCoords(uv, vec2(-0.66, 0.16), vec2(0.17, 0.2), -0.22);
    if (all(greaterThan(rc, vec2(0.0))) && all(lessThan(rc, vec2(1.0)))) {
        vec2 p = (rc - 0.5) * vec2(1.0, 1.1) * 2.0;
        float r = length(p);
        float a = atan(p.y, p.x);
        float sweepA = mod(-t * 1.8, 2.0 * PI);
        float behind = mod(sweepA - a, 2.0 * PI);
        vec3 scr = vec3(0.0, 0.03, 0.02);
        scr += vec3(0.2, 1.0, 0.5) * exp(-behind * 4.0) * 0.45 * step(r, 0.95);
        scr += vec3(0.0, 0.05, 0.03) * step(r, 0.95);
        float ringD = (0.5 - abs(fract(r * 4.0) - 0.5)) * 0.25;
        scr += vec3(0.2, 1.0, 0.5) * 0.3 * smoothstep(2.0 * px, 0.0, ringD) * step(r, 0.95);
        scr += vec3(0.2, 1.0, 0.5) * 0.2 * smoothstep(3.0 * px, 0.0, min(abs(p.x), abs(p.y))) * step(r, 0.95);
        // contacts that glow as the sweep passes them
        for (int i = 0; i < 5; i++) {
            float fi = float(i);
            vec2 cpos = vec2(cos(fi * 2.4 + 0.3 + t * 0.03 * fi), sin(fi * 2.4 + 0.3 + t * 0.03 * fi)) * (0.25 + 0.13 * fi);
            float ca = atan(cpos.y, cpos.x);
            float age = mod(sweepA - ca, 2.0 * PI);
            float blip = exp(-age * 1.2) * smoothstep(0.05, 0.02, length(p - cpos));
            scr += (i == 4 ? amber : vec3(0.5, 1.0, 0.6)) * blip * 1.5;
        }
        col = scr * radarOn + vec3(0.01) * (1.0 - radarOn);
        col += vec3(0.2, 1.0, 0.5) * 0.3 * step(max(abs(rc.x - 0.5), abs(rc.y - 0.5)), 0.5) * (1.0 - step(max(abs(rc.x - 0.5), abs(rc.y - 0.5)), 0.49)) * radarOn;
    }

    // side monitor on the right with the second picture and a column of readouts
    vec2 sc = panelCoords(uv, vec2(0.66, 0.16), vec2(0.17, 0.2), 0.22);
    if (all(greaterThan(sc, vec2(0.0))) && all(lessThan(sc, vec2(1.0)))) {
        vec3 scr;
        if (sc.x < 0.72) {
            // the world of the main screen as a turning globe
            vec2 p = (vec2(sc.x / 0.72, sc.y) - 0.5) * vec2(1.22, 2.0);
            float r2 = dot(p, p);
            scr = vec3(0.0, 0.02, 0.03);
            if (r2 < 0.3025) {
                vec3 n = vec3(p, sqrt(0.3025 - r2)) / 0.55;
                float lon = atan(n.x, n.z) + t * 0.3;
                float lat = asin(clamp(n.y, -1.0, 1.0));
                vec2 gt = vec2(lon / (2.0 * PI) + 0.5, lat / PI + 0.5);
                vec3 g = grade(texture2D(iChannel2, vec2(fract(gt.x), 1.0 - gt.y)).rgb);
                float lit = 0.25 + 0.75 * max(dot(n, normalize(vec3(-0.5, 0.3, 0.8))), 0.0);
                scr = g * lit + teal * pow(1.0 - n.z, 3.0) * 0.6;
            }
            scr += teal * smoothstep(0.012, 0.0, abs(sqrt(r2) - 0.6)) * 0.5;
        } else {
            // readouts: bars whose lengths jitter like live data
            float row = floor(sc.y * 14.0);
            float len = 0.3 + 0.7 * hash12(vec2(row, floor(t * 4.0 + row * 0.3)));
            float bar = step((sc.x - 0.75) / 0.22, len) * step(0.25, fract(sc.y * 14.0));
            scr = mix(teal, amber, step(11.0, row)) * bar * 0.7;
        }
        float edge = step(0.49, max(abs(sc.x - 0.5), abs(sc.y - 0.5)));
        scr = mix(scr, teal * 0.8, edge);
        col = scr * sideOn;
    }

    // plotting table: a holographic globe of latitude and longitude lines over a lit disc
    vec2 gc = uv - vec2(0.0, -0.24);
    float gr = 0.13;
    float gd = length(gc);
    if (gd < gr * 1.05) {
        float z = sqrt(max(gr * gr - gd * gd, 0.0));
        vec3 n = vec3(gc, z) / gr;
        float spin = t * 0.5;
        float lon = atan(n.x, n.z) + spin;
        float lat = asin(clamp(n.y, -1.0, 1.0));
        float lonL = abs(fract(lon / (PI / 6.0)) - 0.5) * (PI / 6.0) * gr * sqrt(max(1.0 - n.y * n.y, 0.0));
        float latL = abs(fract(lat / (PI / 8.0)) - 0.5) * (PI / 8.0) * gr;
        float w = 1.2 * px;
        float lines = max(smoothstep(w, 0.0, lonL), smoothstep(w, 0.0, latL));
        // back side lines fainter: the front face only is drawn here, so fade by facing
        vec3 holo = teal * lines * (0.4 + 0.6 * n.z) * 0.8;
        holo += teal * pow(1.0 - n.z, 3.0) * 0.4;
        float on = smoothstep(2.5, 3.5, t);
        col += holo * on * (0.85 + 0.15 * sin(t * 30.0 + uv.y * 200.0));
    }
    // light cone from the table
    float cone = smoothstep(0.2, 0.0, abs(uv.x) - (uv.y + 0.42) * 0.25) * step(-0.42, uv.y) * step(uv.y, -0.1);
    col += teal * cone * 0.05 * smoothstep(2.5, 3.5, t);

    // foreground consoles: a dark curved desk with rows of lit keys
    float desk = -0.36 + 0.05 * uv.x * uv.x;
    if (uv.y < desk) {
        vec2 wt = vec2(uv.x * 0.6 + 0.5, (desk - uv.y) * 1.2);
        vec3 dc = texture2D(iChannel1, vec2(fract(wt.x), 1.0 - fract(wt.y))).rgb * 0.09 + vec3(0.006, 0.008, 0.01);
        dc += teal * 0.04 * exp(-(desk - uv.y) * 20.0);
        vec2 kp = vec2(uv.x * 40.0, (desk - uv.y) * 40.0);
        vec2 kc = floor(kp);
        vec2 kf = fract(kp) - 0.5;
        float key = step(max(abs(kf.x), abs(kf.y)), 0.3) * step(1.0, kc.y) * step(kc.y, 3.0);
        float h = hash12(kc);
        float blink = step(0.5, fract(t * (0.3 + h) + h * 5.0));
        vec3 kcol = h < 0.5 ? teal : (h < 0.8 ? amber : vec3(0.3, 1.0, 0.4));
        dc += kcol * key * (0.15 + 0.6 * blink * step(0.4, h)) * smoothstep(0.2 + h, 0.6 + h, t);
        dc += vec3(0.3, 0.5, 0.6) * exp(-abs(uv.y - desk) / (2.0 * px)) * 0.3;
        col = dc;
    }

    // alert at the end: the room takes an amber pulse
    col += amber * alert * 0.05 * (0.5 + 0.5 * sin(t * 12.0));

    col *= 0.35 + 0.65 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col *= smoothstep(0.0, 0.6, t);
    col += (hash12(gl_FragCoord.xy + fract(t) * 100.0) - 0.5) * 0.015;
    gl_FragColor = vec4(col, 1.0);
}
