// Reactor core power-up: in the dark reactor hall the magnetic coils charge
// one after another from the bottom up, the plasma column ignites between
// them, the hall lights come on and full power ends in a white surge.
// Dragging the mouse orbits the camera.

#define PI  3.14159265
#define TAU 6.2831853
#define COILS 5.0

float hash12(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

// charge of coil i (0 = lowest) at time t
float coilCharge(float i, float t)
{
    return smoothstep(1.8 + i * 0.9, 2.6 + i * 0.9, t);
}

float sdTorus(vec3 p, vec2 tr)
{
    vec2 q = vec2(length(p.xz) - tr.x, p.y);
    return length(q) - tr.y;
}

// scene: stacked coil rings, four struts, floor; .y carries the coil index
vec2 map(vec3 p)
{
    float spacing = 0.8;
    float idx = clamp(floor(p.y / spacing + 0.5 + 2.0), 0.0, COILS - 1.0);
    vec3 q = p - vec3(0.0, (idx - 2.0) * spacing, 0.0);
    float coil = sdTorus(q, vec2(1.0, 0.13));
    // struts
    vec2 sq = abs(p.xz);
    float strut = length(vec2(sq.x - 1.4 * 0.7071, sq.y - 1.4 * 0.7071)) - 0.045;
    strut = max(strut, abs(p.y) - 2.4);
    float floorD = p.y + 2.3;
    float d = min(min(coil, strut), floorD);
    float id = d == coil ? idx : (d == strut ? 10.0 : 20.0);
    return vec2(d, id);
}

vec3 calcNormal(vec3 p)
{
    vec2 e = vec2(0.002, -0.002);
    return normalize(e.xyy * map(p + e.xyy).x + e.yyx * map(p + e.yyx).x +
                     e.yxy * map(p + e.yxy).x + e.xxx * map(p + e.xxx).x);
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    // power curve of the whole sequence
    float ignite = smoothstep(5.5, 7.5, t);
    float full = smoothstep(9.5, 11.0, t);
    float surge = smoothstep(11.0, 11.8, t);

    // orbiting camera; the mouse takes over the orbit while held
    float held = step(0.5, iMouse.x + iMouse.y);
    vec2 m = iMouse.xy / res;
    float orbit = mix(0.3 + t * 0.12, m.x * TAU, held);
    float height = mix(0.4 + 0.5 * sin(t * 0.2), (m.y - 0.5) * 4.0, held);
    float dist = 6.2 - 0.8 * smoothstep(0.0, 12.0, t);
    vec3 ro = vec3(sin(orbit) * dist, height, cos(orbit) * dist);
    vec3 ta = vec3(0.0, 0.15, 0.0);
    vec3 fw = normalize(ta - ro);
    vec3 rt = normalize(cross(fw, vec3(0.0, 1.0, 0.0)));
    vec3 up = cross(rt, fw);
    // tremor as the core comes up to power
    uv += (vec2(hash12(vec2(t * 50.0, 1.0)), hash12(vec2(t * 47.0, 2.0))) - 0.5) * 0.006 * (ignite - surge * 0.5);
    vec3 rd = normalize(uv.x * rt + uv.y * up + 1.25 * fw);

    // march
    float dt = 0.0;
    vec2 h = vec2(1.0, 0.0);
    for (int i = 0; i < 60; i++)
    {
        h = map(ro + rd * dt);
        if (h.x < 0.002 * dt) break;
        dt += h.x;
        if (dt > 20.0) break;
    }

    // hall wall: a cylinder of radius 6 around everything
    float b = dot(ro.xz, rd.xz);
    float a2 = dot(rd.xz, rd.xz);
    float c = dot(ro.xz, ro.xz) - 36.0;
    float wallT = (-b + sqrt(max(b * b - a2 * c, 0.0))) / a2;
    vec3 wp = ro + rd * wallT;
    float wAng = atan(wp.z, wp.x);
    float rib = smoothstep(0.05, 0.0, abs(fract(wAng / TAU * 24.0) - 0.5) - 0.44);
    float tier = smoothstep(0.04, 0.0, abs(fract(wp.y * 0.5) - 0.5) - 0.46);
    // hall lamps switch on ring by ring from the floor up
    float lampRow = floor(wp.y * 0.5 + 0.5);
    float lampOn = smoothstep(7.0 + lampRow * 0.4, 7.3 + lampRow * 0.4, t);
    float lamp = smoothstep(0.1, 0.0, abs(fract(wp.y * 0.5 + 0.5) - 0.5)) * smoothstep(0.25, 0.05, abs(fract(wAng / TAU * 24.0) - 0.5));
    vec3 wall = vec3(0.05, 0.055, 0.065) * (1.0 - 0.5 * rib - 0.4 * tier);
    // red emergency glow sweeping round the hall until the lamps take over
    float beacon = pow(0.5 + 0.5 * cos(wAng - t * 2.5), 6.0);
    wall += vec3(1.0, 0.15, 0.05) * (0.05 + 0.35 * beacon) * (1.0 - lampOn);
    wall *= 0.3 + 1.2 * ignite;
    wall += vec3(0.9, 0.95, 1.0) * lamp * lampOn * 0.9;
    vec3 col = wall * step(0.0, -wp.y + 4.0) * step(-2.3, wp.y);

    // coil light colour and the column's strength
    vec3 coilCol = vec3(0.25, 0.7, 1.0);
    vec3 coreCol = mix(vec3(0.5, 0.7, 1.0), vec3(1.0, 0.95, 0.9), full);
    float coreI = ignite * (0.6 + 0.4 * full) * (0.9 + 0.1 * sin(t * 40.0));

    if (dt < 20.0)
    {
        vec3 p = ro + rd * dt;
        vec3 n = calcNormal(p);
        vec3 toAxis = normalize(vec3(-p.x, 0.0, -p.z));
        float axisD = length(p.xz);
        // light from the plasma column and from the hall lamps
        float coreLit = max(dot(n, toAxis), 0.0) * coreI * 1.6 / (0.4 + axisD * axisD);
        float hallLit = (0.04 + 0.4 * smoothstep(7.0, 9.0, t)) * (0.5 + 0.5 * n.y);
        vec3 redLit = vec3(0.6, 0.08, 0.03) * (1.0 - ignite) * (0.3 + 0.7 * pow(0.5 + 0.5 * cos(atan(p.z, p.x) - t * 2.5), 6.0)) * (0.5 + 0.5 * max(dot(n, normalize(vec3(p.x, 0.0, p.z))), 0.0));
        vec3 alb = vec3(0.35, 0.36, 0.4);
        vec3 emit = vec3(0.0);
        if (h.y < 9.0)
        {
            // coil: glowing windows that race around as it charges
            float ch = coilCharge(h.y, t);
            float ang = atan(p.z, p.x);
            float race = fract(ang / TAU * 16.0 - t * (0.5 + 2.5 * ch));
            float window = smoothstep(0.3, 0.5, race) * smoothstep(0.9, 0.7, race);
            float inner = smoothstep(0.2, -0.6, dot(n, normalize(vec3(p.x, 0.0, p.z))));
            float thin = smoothstep(0.35, 0.45, race) * smoothstep(0.65, 0.55, race);
            float seamLine = smoothstep(0.02, 0.0, abs(fract(ang / TAU * 16.0) - 0.5) - 0.47);
            emit = coilCol * ch * (0.2 + thin * (0.8 + 1.2 * inner) + 0.5 * window + 0.5 * inner) * (1.0 - seamLine);
            alb *= 1.0 - 0.6 * seamLine;
            // charged coils glow along their silhouettes
            emit += coilCol * ch * pow(1.0 - abs(dot(n, rd)), 2.0) * (0.6 + 0.3 * sin(t * 9.0 + h.y));
            alb = vec3(0.3, 0.32, 0.36);
        }
        else if (h.y < 15.0)
        {
            alb = vec3(0.25, 0.22, 0.2);
        }
        else
        {
            // floor grating
            vec2 g = abs(fract(p.xz * 2.0) - 0.5);
            float gridAmt = exp(-dt * 0.25);
            alb = vec3(0.2, 0.2, 0.22) * (0.6 + 0.4 * mix(0.2, step(0.42, max(g.x, g.y)), gridAmt));
            // warning ring painted round the core pit
            float ring = smoothstep(0.04, 0.0, abs(length(p.xz) - 1.8) - 0.08);
            alb = mix(alb, vec3(0.8, 0.6, 0.1) * step(0.5, fract(atan(p.z, p.x) / TAU * 24.0)), ring);
        }
        // view-dependent sheen
        vec3 refl = reflect(rd, n);
        float shine = pow(max(dot(refl, toAxis), 0.0), 24.0) * coreI;
        vec3 surf = alb * (coreLit * coreCol + hallLit + redLit) + coreCol * shine * 0.5 + emit;
        float fog = exp(-dt * 0.03);
        col = surf * fog;
    }

    // plasma column: closest approach of the ray to the vertical axis
    float tc = -dot(ro.xz, rd.xz) / a2;
    float hitT = dt < 20.0 ? dt : 1e3;
    if (tc > 0.0 && tc < hitT)
    {
        vec3 cp = ro + rd * tc;
        float r = length(cp.xz);
        float yFade = smoothstep(2.2, 1.4, abs(cp.y));
        float wob = 0.03 * sin(cp.y * 9.0 - t * 20.0) + 0.02 * sin(cp.y * 23.0 + t * 31.0);
        float width = 0.08 + 0.12 * full + wob * ignite;
        float core = exp(-r * r / (width * width)) * yFade;
        float halo = exp(-r * 2.5) * yFade * 0.35;
        // before ignition, a faint flicker of arcs between the coils
        float arcs = (1.0 - ignite) * smoothstep(2.0, 5.0, t) * step(0.85, hash12(vec2(floor(t * 15.0), floor(cp.y * 3.0)))) * exp(-r * 12.0);
        col += coreCol * (core * 2.5 + halo) * coreI + coilCol * arcs * 1.5;
    }

    // glow of the charged coils seen through the air
    col += coilCol * 0.02 * (coilCharge(2.0, t) + coilCharge(4.0, t)) * (1.0 - dot(uv, uv));

    // full power: a shock ring sweeping outward and a white surge
    float ringR = (t - 11.0) * 2.5;
    float shock = exp(-abs(length(uv) - ringR) * 30.0) * step(11.0, t);
    col += vec3(0.8, 0.9, 1.0) * shock * 0.8;
    col = mix(col, vec3(1.0, 0.98, 0.95), surge * 0.8);

    // grade, vignette, fade in
    col = 1.0 - exp(-col * 1.4);
    col = pow(col, vec3(1.0, 0.98, 0.95));
    col *= 1.0 - 0.5 * dot(uv, uv);
    col *= smoothstep(0.0, 1.0, t);
    col += (hash12(gl_FragCoord.xy + t) - 0.5) / 255.0;

    gl_FragColor = vec4(col, 1.0);
}
