// Deck corridor: a walk down one of the ship's corridors. Ceiling panels
// light the way past status screens, and at the end the blast door's lamps
// turn green and it opens on a bright room.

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

// corridor profile: half width W, floor at -1, ceiling at H
#define W 1.1
#define H 1.25
#define LIGHT_GAP 3.0

// light from the ceiling panels reaching a point, summed over the nearest ones
float panelLight(vec3 p)
{
    float zc = floor(p.z / LIGHT_GAP + 0.5) * LIGHT_GAP;
    float sum = 0.0;
    for (int i = -1; i <= 1; i++)
    {
        vec3 lp = vec3(0.0, H - 0.05, zc + float(i) * LIGHT_GAP);
        vec3 d = lp - p;
        sum += 1.0 / (1.0 + dot(d, d) * 0.9);
    }
    return sum;
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;
    float px = 1.0 / res.y;

    // walking pace with a gentle head bob, slowing toward the door
    float doorZ = 26.0;
    float walk = 2.6 * t - 0.9 * smoothstep(5.0, 8.0, t) * (t - 5.0);
    float camZ = min(walk, doorZ - 2.4);
    float bob = 0.025 * sin(t * 7.0) * (1.0 - smoothstep(5.5, 7.0, t));
    vec3 ro = vec3(0.05 * sin(t * 0.6), 0.05 + bob, camZ);
    vec3 rd = normalize(vec3(uv + vec2(0.0, -0.02), 1.25));
    float yaw = 0.05 * sin(t * 0.4);
    rd.xz = mat2(cos(yaw), -sin(yaw), sin(yaw), cos(yaw)) * rd.xz;

    // nearest of the four corridor planes
    float tx = (sign(rd.x) * W - ro.x) / rd.x;
    float ty = rd.y > 0.0 ? (H - ro.y) / rd.y : (-1.0 - ro.y) / rd.y;
    float tz = (doorZ - ro.z) / rd.z;
    float th = min(min(tx, ty), tz);
    vec3 p = ro + rd * th;

    vec3 col;
    float light = panelLight(p);
    // door state: lamps turn green, then the two leaves slide open
    float open = smoothstep(5.8, 7.6, t);
    if (th == tz)
    {
        // blast door with hazard frame, split down the middle
        float gap = open * 1.2;
        float leaf = abs(p.x) - gap;
        vec3 steel = texture2D(iChannel3, p.xy * 0.4 + 0.3).rgb * vec3(0.55, 0.58, 0.62);
        float ribs = smoothstep(0.02, 0.0, abs(fract(p.y * 2.0) - 0.5) - 0.46);
        steel *= 1.0 - 0.3 * ribs;
        float frame = max(abs(p.x) - W + 0.15, p.y - H + 0.15);
        float stripe = step(0.5, fract((p.x + p.y) * 2.5));
        vec3 hazard = mix(vec3(0.05), vec3(0.9, 0.7, 0.05), stripe);
        col = steel * (0.5 + 0.6 * light);
        col = mix(col, hazard * (0.5 + 0.5 * light), step(-0.15, frame) * step(-0.95, p.y));
        // centre seam and the lamps beside it
        col *= smoothstep(0.0, 0.02, abs(leaf + 0.0));
        vec2 lampP = vec2(abs(p.x) - 0.85, p.y - 0.55);
        float lamp = length(lampP);
        vec3 lampCol = mix(vec3(1.0, 0.15, 0.05), vec3(0.1, 1.0, 0.3), smoothstep(4.8, 5.4, t));
        float blink = 0.6 + 0.4 * step(0.5, fract(t * 2.0));
        col += lampCol * (smoothstep(0.07, 0.05, lamp) * 1.5 + 0.02 / (lamp * lamp + 0.02) * 0.2) * blink;
        // the opening shows a brightly lit room
        if (leaf < 0.0 && abs(p.x) < W - 0.15)
        {
            vec3 room = vec3(0.95, 0.97, 1.0) * (1.2 - 0.4 * abs(p.y));
            col = mix(col, room, smoothstep(0.0, -0.03, leaf));
        }
    }
    else if (th == ty && rd.y < 0.0)
    {
        // deck: the stone tile in a dark grid of plates, wet-looking sheen
        vec3 tile = texture2D(iChannel2, p.xz * 0.35).rgb;
        float grid = max(smoothstep(0.03, 0.0, abs(fract(p.x * 0.8 + 0.5) - 0.5) - 0.47),
                         smoothstep(0.03, 0.0, abs(fract(p.z * 0.8) - 0.5) - 0.47));
        col = tile * vec3(0.6, 0.62, 0.66) * (0.15 + 1.2 * light) * (1.0 - 0.6 * grid);
        // reflection of the ceiling panels in the polished floor
        float zc = fract(p.z / LIGHT_GAP + 0.5) - 0.5;
        float refl = exp(-zc * zc * 60.0) * smoothstep(0.5, 0.0, abs(p.x)) * 0.5;
        col += vec3(0.8, 0.9, 1.0) * refl * (0.5 + 0.5 * dot(tile, vec3(0.33)));
        // glowing guide strip along each edge
        float edge = smoothstep(0.04, 0.0, abs(abs(p.x) - W + 0.12));
        col += vec3(0.1, 0.6, 1.0) * edge * (0.6 + 0.4 * sin(p.z * 2.0 - t * 6.0));
    }
    else if (th == ty)
    {
        // ceiling with the light panels
        float zc = fract(p.z / LIGHT_GAP + 0.5) - 0.5;
        float panel = step(abs(zc) * LIGHT_GAP, 0.45) * step(abs(p.x), 0.45);
        vec3 ceil = texture2D(iChannel3, p.xz * 0.3).rgb * 0.25 * (0.3 + 0.5 * light);
        float flicker = 1.0 - 0.7 * step(0.97, hash12(vec2(floor(p.z / LIGHT_GAP + 0.5), floor(t * 12.0))));
        float glow = exp(-max(abs(zc) * LIGHT_GAP - 0.45, 0.0) * 6.0) * exp(-max(abs(p.x) - 0.45, 0.0) * 6.0);
        col = mix(ceil + vec3(0.5, 0.55, 0.6) * glow * 0.4 * flicker, vec3(0.95, 0.97, 1.0) * 1.6 * flicker, panel);
    }
    else
    {
        // walls: concrete panels, a pipe run along the top, doorway recesses
        vec2 wp = vec2(p.z, p.y);
        vec3 conc = texture2D(iChannel3, wp * 0.25).rgb;
        float seam = smoothstep(0.03, 0.0, abs(fract(p.z * 0.5) - 0.5) - 0.47);
        float band = smoothstep(0.02, 0.0, abs(p.y - 0.2) - 0.05);
        vec3 wall = (conc * 0.7 + 0.3) * vec3(0.75, 0.78, 0.84);
        wall = mix(wall, vec3(0.12, 0.35, 0.5), band);
        wall *= 1.0 - 0.5 * seam;
        // pipes: a cylinder shading across the top of the wall
        float pipeY = (p.y - 0.95) / 0.08;
        float pipe = step(abs(pipeY), 1.0);
        float pipeShade = sqrt(max(1.0 - pipeY * pipeY, 0.0));
        wall = mix(wall, vec3(0.5, 0.45, 0.4) * (0.3 + 0.9 * pipeShade), pipe);
        // small status screens at head height now and then
        float cell = floor(p.z / 4.0);
        vec2 sc = vec2(fract(p.z / 4.0) * 4.0 - 2.0, p.y - 0.45);
        float screen = sdBox(sc, vec2(0.35, 0.2));
        float hasScreen = step(0.5, hash12(vec2(cell, sign(p.x))));
        vec3 scr = vec3(0.1, 0.6, 0.9) * (0.5 + 0.5 * step(0.5, fract(sc.y * 12.0 + t * 0.5 * hash12(vec2(cell, 3.0))))) * (0.6 + 0.4 * hash12(vec2(cell, floor(t * 3.0))));
        col = wall * (0.15 + 1.3 * light);
        col = mix(col, scr, smoothstep(px * 4.0, -px * 4.0, screen) * hasScreen);
        col += vec3(0.1, 0.5, 0.9) * 0.012 / (max(screen, 0.0) * max(screen, 0.0) + 0.012) * hasScreen * 0.08;
    }

    // haze toward the far end and glare from the open door
    float haze = 1.0 - exp(-th * 0.05);
    col = mix(col, vec3(0.35, 0.4, 0.48) * 0.4, haze);
    col += vec3(0.9, 0.95, 1.0) * open * 0.25 * exp(-length(uv) * 2.5);

    // grade, vignette, fade in
    col = 1.0 - exp(-col * 1.5);
    col = pow(col, vec3(1.0, 0.98, 0.94));
    col *= 1.0 - 0.55 * dot(uv, uv);
    col *= smoothstep(0.0, 1.0, t);
    col += (hash12(gl_FragCoord.xy + t) - 0.5) / 255.0;

    gl_FragColor = vec4(col, 1.0);
}
