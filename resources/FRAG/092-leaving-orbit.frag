// Leaving orbit: from the dim bridge, between walls of glowing monitors,
// the crew watch the home world slide away beyond the great window as the
// ship turns out of orbit; the drive comes up, the stars lean and the window
// flares.

float hash12(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

float sdBox(vec2 p, vec2 b)
{
    vec2 d = abs(p) - b;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

// room: half width W, floor -FL, ceiling CE, front wall with the window at FZ
#define W 1.6
#define FL 0.8
#define CE 1.0
#define FZ 3.2

// what the window looks out on: stars, the planet falling behind, the sun
vec3 outside(vec3 rd, float t, float drive)
{
    vec3 col = vec3(0.004, 0.006, 0.014);
    // stars, leaning into short streaks as the drive comes up
    vec2 sp = rd.xy / rd.z;
    sp.x += t * 0.03;
    for (int i = 0; i < 2; i++)
    {
        float sc = 40.0 + float(i) * 35.0;
        vec2 g = sp * sc + float(i) * 7.3;
        vec2 c = floor(g);
        float h = hash12(c);
        vec2 o = fract(g) - 0.5 - (vec2(hash12(c + 1.3), hash12(c + 2.9)) - 0.5) * 0.6;
        vec2 dir = normalize(sp + 1e-4);
        float along = dot(o, dir);
        float across = dot(o, vec2(-dir.y, dir.x));
        float len = drive * drive * 0.6 * length(sp) * sc * 0.02;
        along = max(abs(along) - len, 0.0);
        float d = length(vec2(along, across));
        col += vec3(0.75, 0.85, 1.0) * smoothstep(0.09, 0.0, d) * step(0.9, h) * (0.6 + 0.4 * sin(t * 3.0 + h * 60.0));
    }
    // faint nebula band from the noise tile
    float neb = texture2D(iChannel0, sp * 0.08 + vec2(0.3, 0.1)).r;
    col += vec3(0.08, 0.04, 0.12) * smoothstep(0.45, 0.8, neb) * smoothstep(0.6, 0.0, abs(sp.y + 0.2 * sp.x));

    // the home world: slides down-left and shrinks as the ship pulls away
    float away = smoothstep(0.0, 6.0, t);
    vec2 pc = vec2(0.06 - 0.24 * away, -0.44 + 0.28 * away);
    float pr = mix(0.38, 0.1, away);
    vec2 pq = (sp - pc) / pr;
    float pl = length(pq);
    vec3 sunDir = normalize(vec3(0.8, 0.5, 0.4));
    if (pl < 1.0)
    {
        vec3 n = vec3(pq, sqrt(1.0 - pl * pl));
        float diff = max(dot(n, sunDir), 0.0);
        vec2 st = n.xy / (1.0 + n.z) + vec2(t * 0.01, 0.0);
        float land = smoothstep(0.5, 0.56, texture2D(iChannel0, st * 0.4 + 0.2).r);
        float cloud = smoothstep(0.55, 0.75, texture2D(iChannel0, st * 0.7 + vec2(0.6, t * 0.003)).g);
        // the planet shrinks on screen: keep its texture scale tied to its size
        st *= 1.0;
        vec3 surf = mix(vec3(0.03, 0.1, 0.25), vec3(0.2, 0.3, 0.12), land);
        surf = mix(surf, vec3(0.9), cloud * 0.8);
        surf *= diff * 1.3 + 0.01;
        surf = mix(surf, vec3(0.3, 0.55, 1.0) * (0.2 + diff), pow(1.0 - n.z, 3.0) * 0.8);
        col = mix(col, surf, smoothstep(1.0, 0.99, pl));
    }
    col += vec3(0.3, 0.55, 1.0) * exp(-max(pl - 1.0, 0.0) * 30.0) * step(1.0, pl) * 0.5;
    // the sun just out of frame throws glare into the window
    vec2 sunP = vec2(0.55, 0.35);
    col += vec3(1.0, 0.8, 0.55) * 0.03 / (length(sp - sunP) + 0.05) * 0.3;
    return col;
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;
    float px = 1.0 / res.y;

    float drive = smoothstep(3.8, 5.6, t);
    float flare = exp(-abs(t - 5.7) * 9.0) * step(5.0, t);

    // slow turn of the ship reads as a gentle pan of the view; engine shake later
    vec2 shake = (vec2(hash12(vec2(t * 37.0, 1.0)), hash12(vec2(2.0, t * 41.0))) - 0.5) * 0.004 * drive;
    vec3 ro = vec3(0.0, 0.0, 0.0);
    vec3 rd = normalize(vec3(uv + shake, 1.15));
    float yaw = 0.06 * sin(t * 0.3) - 0.04;
    rd.xz = mat2(cos(yaw), -sin(yaw), sin(yaw), cos(yaw)) * rd.xz;

    // nearest surface of the room box
    float tx = (sign(rd.x) * W - ro.x) / rd.x;
    float ty = rd.y > 0.0 ? (CE - ro.y) / rd.y : (-FL - ro.y) / rd.y;
    float tz = (FZ - ro.z) / rd.z;
    float th = min(min(tx, ty), tz);
    vec3 p = ro + rd * th;

    // light in the room: the monitors' glow, and the view through the window
    vec3 wallGlow = texture2D(iChannel3, vec2(0.5, 0.5)).rgb * 0.5 + texture2D(iChannel3, vec2(0.25, 0.3)).rgb * 0.5;
    vec3 col;
    if (th == tz)
    {
        // front wall with the great window
        float win = sdBox(p.xy - vec2(0.0, 0.15), vec2(1.15, 0.6)) - 0.08;
        float mullion = smoothstep(0.025, 0.0, abs(p.x) - 0.01) * step(win, 0.0);
        vec3 wall = vec3(0.03, 0.035, 0.045) + wallGlow * 0.04;
        col = wall;
        if (win < 0.0)
        {
            vec3 view = outside(rd, t, drive);
            // reflection of the monitor walls in the glass, mirrored and soft
            vec2 rq = vec2(0.5 - p.x * 0.3, 0.5 + p.y * 0.4);
            vec3 refl = texture2D(iChannel3, rq).rgb * 0.06;
            view += refl;
            view += vec3(0.9, 0.95, 1.0) * flare * (0.6 + 1.2 * exp(-length(p.xy - vec2(0.0, 0.15)) * 2.0));
            col = mix(view, vec3(0.02), mullion);
        }
        // frame edge catching light
        col += vec3(0.4, 0.5, 0.6) * smoothstep(0.015, 0.0, abs(win)) * 0.25;
    }
    else if (th == tx)
    {
        // side walls: the monitor wall picture, in a dark frame
        float u = (p.z - 0.6) / (FZ - 0.6);
        float v = (p.y + 0.35) / 1.15;
        vec2 q = vec2(rd.x > 0.0 ? 1.0 - u : u, v);
        vec3 mon = texture2D(iChannel3, vec2(q.x, 1.0 - q.y)).rgb;
        float inside = step(0.0, u) * step(u, 1.0) * step(0.0, v) * step(v, 1.0);
        // live screens: a flicker and a scan band rolling through
        float scanBand = 1.0 + 0.25 * exp(-pow((fract(q.y - t * 0.2) - 0.5) * 10.0, 2.0));
        vec3 wall = vec3(0.025, 0.028, 0.035);
        col = mix(wall, mon * 1.1 * scanBand, inside);
        col *= 1.0 - 0.4 * drive * step(0.5, fract(t * 9.0)) * 0.2;
    }
    else if (rd.y > 0.0)
    {
        // ceiling with a strip of dim blue lights
        float strip = smoothstep(0.05, 0.0, abs(abs(p.x) - 0.6) - 0.02);
        col = vec3(0.02, 0.022, 0.03) + vec3(0.2, 0.4, 0.8) * strip * 0.5 + wallGlow * 0.02;
    }
    else
    {
        // floor: dark deck picking up the monitors' light
        float side = smoothstep(0.2, W, abs(p.x));
        col = vec3(0.015, 0.017, 0.022) + wallGlow * 0.08 * side;
        col += vec3(0.3, 0.5, 0.9) * flare * 0.2 * smoothstep(FZ, 0.5, p.z);
    }

    // the helm console in the foreground, with its lamps
    float consoleTop = -0.3 + 0.05 * (1.0 - uv.x * uv.x * 0.6);
    float console = smoothstep(consoleTop + px, consoleTop - px, uv.y);
    vec3 cons = vec3(0.012, 0.013, 0.016) + wallGlow * 0.03;
    vec2 lc = vec2(fract(uv.x * 14.0) - 0.5, uv.y + 0.36);
    float lampId = floor(uv.x * 14.0);
    float lamp = smoothstep(0.3, 0.15, length(lc * vec2(1.0, 14.0)));
    float lampOn = step(0.4, fract(hash12(vec2(lampId, 4.0)) + t * (0.3 + hash12(vec2(lampId, 5.0)))));
    vec3 lampCol = mix(vec3(0.2, 0.9, 1.0), vec3(1.0, 0.6, 0.2), step(0.6, hash12(vec2(lampId, 6.0))));
    cons += lampCol * lamp * lampOn * 0.8;
    cons += vec3(0.4, 0.6, 0.8) * smoothstep(0.006, 0.0, abs(uv.y - consoleTop)) * 0.3;
    col = mix(col, cons, console);

    // grade, vignette, fade in
    col = 1.0 - exp(-col * 1.9);
    col = pow(col, vec3(0.95, 0.97, 1.0));
    col *= 1.0 - 0.5 * dot(uv, uv);
    col *= smoothstep(0.0, 0.8, t);
    col += (hash12(gl_FragCoord.xy + t) - 0.5) / 255.0;

    gl_FragColor = vec4(col, 1.0);
}
