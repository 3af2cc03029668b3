// Canyon run: the camera races low through a winding canyon of layered rock;
// the shuttle roars past overhead and dives ahead between the walls.
// Dragging the mouse shifts the camera.

float hash12(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

// centre line of the canyon
float pathX(float z)
{
    return 2.2 * sin(z * 0.11) + 1.1 * sin(z * 0.27 + 1.3);
}

float pathDX(float z)
{
    return 2.2 * 0.11 * cos(z * 0.11) + 1.1 * 0.27 * cos(z * 0.27 + 1.3);
}

// canyon walls and floor; all analytic so the march stays cheap
float canyon(vec3 p)
{
    float x = p.x - pathX(p.z);
    float width = 1.5 + 0.55 * max(p.y + 1.0, 0.0) + 0.35 * sin(p.z * 0.5 + p.y * 1.7);
    // terraces: the wall steps back at each rock layer
    float layer = fract(p.y * 2.2);
    width += 0.14 * (layer - smoothstep(0.8, 1.0, layer)) + 0.08 * sin(p.z * 1.9 + p.y * 3.1);
    float walls = width - abs(x);
    float floorD = p.y + 1.2 + 0.08 * sin(p.z * 0.8 + x * 1.5);
    return min(walls, floorD);
}

// the same canyon without the small terraces and ripples, for the long march;
// a few full-detail steps refine the hit afterwards
float canyonCoarse(vec3 p)
{
    float x = p.x - pathX(p.z);
    float width = 1.55 + 0.55 * max(p.y + 1.0, 0.0) + 0.35 * sin(p.z * 0.5 + p.y * 1.7);
    return min(width - abs(x), p.y + 1.2);
}

vec3 canyonNormal(vec3 p)
{
    // forward differences: three extra samples around the known one
    float d0 = canyon(p);
    vec2 e = vec2(0.02, 0.0);
    return normalize(vec3(canyon(p + e.xyy), canyon(p + e.yxy), canyon(p + e.yyx)) - d0);
}

// rock colour: the terrain picture projected on the walls, tinted by strata
vec3 rock(vec3 p, vec3 n)
{
    vec3 w = abs(n);
    w /= w.x + w.y + w.z;
    vec3 a = texture2D(iChannel2, p.zy * 0.12).rgb;
    vec3 b = texture2D(iChannel2, p.xz * 0.12).rgb;
    vec3 c = texture2D(iChannel2, p.xy * 0.12).rgb;
    vec3 pic = a * w.x + b * w.y + c * w.z;
    float strata = 0.5 + 0.5 * sin(p.y * 9.0 + texture2D(iChannel0, p.xz * 0.05).r * 3.0);
    vec3 band = mix(vec3(0.7, 0.28, 0.12), vec3(0.95, 0.62, 0.36), strata);
    return mix(band, band * pic * 2.0, 0.4) * (0.8 + 0.4 * texture2D(iChannel0, p.zy * 0.3).r);
}

float sdBox(vec2 p, vec2 b)
{
    vec2 d = abs(p) - b;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

// small shuttle seen from below and behind: delta wings, fin, engine glow
float shuttleSprite(vec2 p)
{
    float body = sdBox(p, vec2(0.05, 0.06)) - 0.03;
    float wing = max(abs(p.y + 0.04 + abs(p.x) * 0.15) - mix(0.03, 0.008, abs(p.x) / 0.34), abs(p.x) - 0.34);
    float fin = max(abs(p.x) - 0.012, abs(p.y - 0.15) - 0.1);
    return min(min(body, wing), fin);
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;
    float px = 1.0 / res.y;

    float held = step(0.5, iMouse.x + iMouse.y);
    vec2 m = held * (iMouse.xy / res - 0.5);

    float speed = 14.0;
    float camZ = t * speed;
    vec3 ro = vec3(pathX(camZ) + m.x * 1.5, -0.4 + m.y * 1.0, camZ);
    vec3 ta = vec3(pathX(camZ + 4.0), -0.5, camZ + 4.0);
    vec3 fw = normalize(ta - ro);
    float bank = -pathDX(camZ + 2.0) * 0.35;
    vec3 up0 = vec3(sin(bank), cos(bank), 0.0);
    vec3 rt = normalize(cross(up0, fw));
    vec3 up = cross(fw, rt);
    // engine rumble as the shuttle passes
    float pass = exp(-pow((t - 0.45) * 4.0, 2.0));
    uv += (vec2(hash12(vec2(t * 61.0, 1.0)), hash12(vec2(2.0, t * 57.0))) - 0.5) * 0.012 * pass;
    vec3 rd = normalize(uv.x * rt + uv.y * up + 1.3 * fw);

    vec3 sunDir = normalize(vec3(0.5, 0.8, 0.35));
    vec3 sky = mix(vec3(0.95, 0.8, 0.65), vec3(0.2, 0.42, 0.85), smoothstep(0.0, 0.5, rd.y));
    sky += vec3(1.0, 0.8, 0.6) * pow(max(dot(rd, sunDir), 0.0), 20.0) * 0.4;

    // march the canyon
    float dist = 0.0;
    float hit = 0.0;
    for (int i = 0; i < 36; i++)
    {
        vec3 p = ro + rd * dist;
        float d = canyonCoarse(p) * (0.75 + 0.01 * float(i)) - 0.1;
        if (d < 0.004 * dist)
        {
            hit = 1.0;
            break;
        }
        dist += d;
        if (dist > 36.0) break;
    }
    // rays that ran out of steps close to a wall still count as hits
    if (dist < 36.0) hit = 1.0;
    // settle onto the detailed rock surface
    for (int i = 0; i < 2; i++)
    {
        dist += canyon(ro + rd * dist) * 0.9;
    }

    vec3 col = sky;
    if (hit > 0.5)
    {
        vec3 p = ro + rd * dist;
        vec3 n = canyonNormal(p);
        vec3 alb = rock(p, n);
        float diff = max(dot(n, sunDir), 0.0);
        // the canyon floor lies in the shade of the walls
        float depthShade = smoothstep(-1.3, 1.5, p.y);
        float sideLit = smoothstep(-0.2, 0.6, (p.x - pathX(p.z)) * 0.5 + p.y * 0.3);
        float shade = diff * mix(0.15, 1.0, depthShade * sideLit);
        vec3 lit = alb * (shade * vec3(1.6, 1.4, 1.2) + vec3(0.12, 0.16, 0.26) * (0.6 + 0.4 * n.y));
        float fog = 1.0 - exp(-dist * 0.05);
        col = mix(lit, sky * vec3(1.0, 0.9, 0.85), fog);
    }

    // dust kicked up along the floor
    float dust = texture2D(iChannel0, vec2(uv.x * 0.4 + t * 0.5, uv.y * 0.6)).r;
    col = mix(col, vec3(0.9, 0.7, 0.5), smoothstep(0.0, -0.45, uv.y) * dust * 0.25);

    // the shuttle: overtakes the camera overhead and dives ahead into the canyon
    float sz = camZ + mix(-1.0, 16.0, smoothstep(0.0, 2.0, t) * smoothstep(0.0, 2.0, t) * 0.5 + smoothstep(0.0, 2.0, t) * 0.5);
    vec3 sp = vec3(pathX(sz), -0.2 + 0.7 * exp(-pow((t - 0.3) * 2.5, 2.0)), sz);
    vec3 rel = sp - ro;
    float rz = dot(rel, fw);
    if (rz > 0.3)
    {
        vec2 scr = vec2(dot(rel, rt), dot(rel, up)) / rz * 1.3;
        float scale = 1.6 / rz;
        float sbank = -pathDX(sz) * 0.6;
        vec2 q = (uv - scr) / scale;
        q = mat2(cos(sbank), -sin(sbank), sin(sbank), cos(sbank)) * q;
        float d = shuttleSprite(q);
        float vis = hit > 0.5 ? step(length(rel), dist + 0.3) : 1.0;
        float mask = smoothstep(px * 1.5 / scale, 0.0, d) * vis;
        vec3 hull = mix(vec3(0.08, 0.08, 0.09), vec3(0.8, 0.78, 0.74), smoothstep(-0.05, 0.1, q.y));
        col = mix(col, hull * (0.6 + 0.5 * sunDir.y), mask);
        float eng = length(q - vec2(0.0, -0.02));
        col += vec3(1.0, 0.7, 0.4) * (0.004 / (eng * eng + 0.003)) * 0.4 * vis;
        col += vec3(1.0, 0.8, 0.5) * smoothstep(0.05, 0.0, eng) * 1.5 * vis;
    }

    // speed: radial blur streaks hint at the rush
    col += vec3(1.0, 0.85, 0.7) * 0.05 * pass;

    // grade, vignette, fade in
    col = 1.0 - exp(-col * 1.3);
    col = pow(col, vec3(0.95, 1.0, 1.08));
    col *= 1.0 - 0.5 * dot(uv, uv);
    col *= smoothstep(0.0, 0.2, t);
    col += (hash12(gl_FragCoord.xy + t) - 0.5) / 255.0;

    gl_FragColor = vec4(col, 1.0);
}
