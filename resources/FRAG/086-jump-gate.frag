// Jump gate: a ring gate hangs in deep space. Its segment lamps wake one by
// one, a swirling field fills the ring, and a ship streaks in and vanishes
// through it in a flash. Dragging the mouse orbits the camera.

#define PI  3.14159265
#define TAU 6.2831853
#define GATE_R 3.0

float hash12(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

float hash13(vec3 p)
{
    p = fract(p * 0.1031);
    p += dot(p, p.zyx + 31.32);
    return fract((p.x + p.y) * p.z);
}

float vnoise3(vec3 p)
{
    vec3 i = floor(p);
    vec3 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = mix(mix(hash13(i), hash13(i + vec3(1, 0, 0)), f.x), mix(hash13(i + vec3(0, 1, 0)), hash13(i + vec3(1, 1, 0)), f.x), f.y);
    float b = mix(mix(hash13(i + vec3(0, 0, 1)), hash13(i + vec3(1, 0, 1)), f.x), mix(hash13(i + vec3(0, 1, 1)), hash13(i + vec3(1, 1, 1)), f.x), f.y);
    return mix(a, b, f.z);
}

float vnoise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash12(i), hash12(i + vec2(1.0, 0.0)), f.x),
               mix(hash12(i + vec2(0.0, 1.0)), hash12(i + vec2(1.0, 1.0)), f.x), f.y);
}

// how many of the twelve segments are lit at time t
float segmentsLit(float t)
{
    return clamp((t - 1.0) * 2.2, 0.0, 12.0);
}

// gate: ring with twelve segment housings, in the xy plane
vec2 gate(vec3 p)
{
    vec2 q = vec2(length(p.xy) - GATE_R, p.z);
    float ring = length(q) - 0.16;
    float ang = atan(p.y, p.x);
    float seg = floor(ang / TAU * 12.0 + 0.5);
    float sa = seg / 12.0 * TAU;
    vec2 r = mat2(cos(sa), -sin(sa), sin(sa), cos(sa)) * p.xy;
    vec3 b = abs(vec3(r.x - GATE_R, r.y, p.z)) - vec3(0.34, 0.3, 0.3);
    float box = length(max(b, 0.0)) + min(max(b.x, max(b.y, b.z)), 0.0) - 0.03;
    float d = min(ring, box);
    return vec2(d, d == box ? seg : -1.0);
}

vec3 gateNormal(vec3 p)
{
    // forward differences around the sample already known
    float d0 = gate(p).x;
    vec2 e = vec2(0.003, 0.0);
    return normalize(vec3(gate(p + e.xyy).x, gate(p + e.yxy).x, gate(p + e.yyx).x) - d0);
}

vec3 space(vec3 rd, float t)
{
    // nebula: warm and cold gas from a few octaves of 3D noise
    float n = vnoise3(rd * 2.5) * 0.62 + vnoise3(rd * 5.0 + 3.1) * 0.38;
    float m = vnoise3(rd * 1.5 + 11.0);
    vec3 neb = mix(vec3(0.35, 0.08, 0.3), vec3(0.05, 0.25, 0.45), smoothstep(0.35, 0.65, m));
    vec3 col = neb * smoothstep(0.45, 0.85, n) * 0.5 + vec3(0.01, 0.01, 0.02);
    // stars
    vec2 sp = vec2(atan(rd.z, rd.x), asin(clamp(rd.y, -1.0, 1.0))) * 90.0;
    vec2 c = floor(sp);
    float h = hash12(c);
    vec2 o = fract(sp) - 0.5 - (vec2(hash12(c + 1.7), hash12(c + 4.1)) - 0.5) * 0.6;
    col += vec3(0.8, 0.88, 1.0) * smoothstep(0.15, 0.0, length(o)) * step(0.92, h) * (0.5 + 0.5 * sin(t * 2.0 + h * 50.0));
    return col;
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;
    float px = 1.0 / res.y;

    // orbit camera, closing in; the mouse steers while held
    float held = step(0.5, iMouse.x + iMouse.y);
    vec2 m = iMouse.xy / res - 0.5;
    float yaw = mix(-0.7 + t * 0.045, m.x * 3.0, held);
    float pitch = mix(0.18 - 0.02 * t, m.y * 1.2, held);
    float dist = 15.0 - 3.0 * smoothstep(0.0, 12.0, t);
    vec3 ro = dist * vec3(sin(yaw) * cos(pitch), sin(pitch), cos(yaw) * cos(pitch));
    vec3 ta = vec3(0.0);
    vec3 fw = normalize(ta - ro);
    vec3 rt = normalize(cross(fw, vec3(0.0, 1.0, 0.0)));
    vec3 up = cross(rt, fw);
    vec3 rd = normalize(uv.x * rt + uv.y * up + 1.4 * fw);

    vec3 col = space(rd, t);

    // field inside the ring: swirling energy once the ring is complete
    float lit = segmentsLit(t);
    float field = smoothstep(6.5, 8.5, t);
    float flash = exp(-abs(t - 10.4) * 5.0) * step(9.9, t);
    float tz = -ro.z / rd.z;
    if (tz > 0.0)
    {
        vec3 fp = ro + rd * tz;
        float r = length(fp.xy) / (GATE_R - 0.1);
        if (r < 1.0)
        {
            float a = atan(fp.y, fp.x);
            float swirl = a + 2.5 * (1.0 - r) + t * 1.5;
            vec2 sp = vec2(cos(swirl), sin(swirl)) * r * 3.0;
            float e = vnoise(sp * 1.5 + t * 0.3) * 0.6 + vnoise(sp * 4.0 - t * 0.5) * 0.4;
            float ripple = 0.5 + 0.5 * sin(r * 30.0 - t * 8.0);
            vec3 fc = mix(vec3(0.1, 0.4, 1.0), vec3(0.6, 0.9, 1.0), e) * (0.3 + 0.9 * e) * (0.7 + 0.3 * ripple);
            fc += vec3(1.0) * pow(1.0 - r, 6.0) * 1.5;
            float rim = smoothstep(0.85, 1.0, r);
            fc += vec3(0.3, 0.6, 1.0) * rim;
            col = mix(col, col * 0.6 + fc * (0.5 + 0.5 * smoothstep(0.4, 0.8, e)), field * smoothstep(1.0, 0.97, r));
            col += vec3(0.8, 0.9, 1.0) * flash * (1.0 - r * r) * 2.0;
        }
    }

    // gate structure: march only rays that pass near the ring
    float b = dot(ro, rd);
    float cc = dot(ro, ro) - (GATE_R + 0.8) * (GATE_R + 0.8);
    float disc = b * b - cc;
    if (disc > 0.0)
    {
        float d0 = max(-b - sqrt(disc), 0.0);
        float d1 = -b + sqrt(disc);
        float dt = d0;
        vec2 h = vec2(1.0, -1.0);
        for (int i = 0; i < 44; i++)
        {
            h = gate(ro + rd * dt);
            if (h.x < 0.001 * dt || dt > d1) break;
            dt += h.x;
        }
        if (dt < d1)
        {
            vec3 p = ro + rd * dt;
            vec3 n = gateNormal(p);
            vec3 sunDir = normalize(vec3(-0.6, 0.5, 0.6));
            float diff = max(dot(n, sunDir), 0.0);
            vec3 base = vec3(0.32, 0.33, 0.36);
            // hull plating lines
            float ang = atan(p.y, p.x);
            float plate = smoothstep(0.02, 0.0, abs(fract(ang / TAU * 72.0) - 0.5) - 0.46);
            base *= 1.0 - 0.4 * plate;
            vec3 surf = base * (diff * vec3(1.0, 0.95, 0.9) * 1.2 + 0.04);
            // blue field light spilling onto the inner face
            float inner = max(dot(n, -normalize(vec3(p.xy, 0.0))), 0.0);
            surf += vec3(0.2, 0.5, 1.0) * inner * field * 0.6;
            // segment lamps: a bright strip on the front and back of each housing
            if (h.y > -0.5)
            {
                float order = mod(h.y + 12.0, 12.0);
                float on = smoothstep(order, order + 0.5, lit);
                float strip = smoothstep(0.05, 0.0, abs(abs(p.z) - 0.33)) * step(abs(length(p.xy) - GATE_R), 0.2);
                float face = step(0.6, abs(n.z));
                vec3 lampCol = mix(vec3(1.0, 0.5, 0.15), vec3(0.4, 0.8, 1.0), field);
                float pulse = 0.7 + 0.3 * sin(t * 6.0 - order);
                surf += lampCol * on * pulse * (face * smoothstep(0.12, 0.02, abs(length(p.xy) - GATE_R)) * 1.5 + strip * 0.5);
            }
            float shine = pow(max(dot(reflect(rd, n), sunDir), 0.0), 30.0);
            surf += vec3(1.0) * shine * 0.3;
            col = surf;
        }
    }

    // lamp glows, seen as soft halos around each lit segment
    for (int s = 0; s < 12; s++)
    {
        float fs = float(s);
        float on = smoothstep(fs, fs + 0.5, lit);
        float sa = fs / 12.0 * TAU;
        vec3 lp = vec3(cos(sa), sin(sa), 0.0) * GATE_R;
        vec3 rel = lp - ro;
        float z = dot(rel, fw);
        vec2 scr = vec2(dot(rel, rt), dot(rel, up)) / z * 1.4;
        float d = length(uv - scr);
        vec3 lampCol = mix(vec3(1.0, 0.5, 0.15), vec3(0.4, 0.8, 1.0), field);
        col += lampCol * on * 0.0006 / (d * d + 0.0004) * 0.35;
    }

    // the ship: a streak of engine light diving into the ring
    float shipK = clamp((t - 8.4) / 2.0, 0.0, 1.0);
    if (shipK > 0.0 && shipK < 1.0)
    {
        vec3 start = ro * 0.97 + rt * 1.6 + up * 0.7;
        vec3 end = vec3(0.0, 0.0, 0.0);
        float e = 1.0 - (1.0 - shipK) * (1.0 - shipK);
        vec3 sp = mix(start, end, e);
        vec3 rel = sp - ro;
        float z = dot(rel, fw);
        if (z > 0.2)
        {
            vec2 scr = vec2(dot(rel, rt), dot(rel, up)) / z * 1.4;
            vec3 relTail = mix(start, end, max(e - 0.08, 0.0)) - ro;
            vec2 scrTail = vec2(dot(relTail, rt), dot(relTail, up)) / max(dot(relTail, fw), 0.2) * 1.4;
            vec2 pa = uv - scrTail;
            vec2 ba = scr - scrTail;
            float hh = clamp(dot(pa, ba) / max(dot(ba, ba), 1e-6), 0.0, 1.0);
            float d = length(pa - ba * hh);
            float w = 0.004 + 0.02 / z;
            col += vec3(0.7, 0.85, 1.0) * smoothstep(w, 0.0, d) * (0.4 + hh) * 1.5;
            col += vec3(0.4, 0.6, 1.0) * 0.0008 / (dot(uv - scr, uv - scr) + 0.0008) * 0.6;
        }
    }
    col += vec3(0.7, 0.85, 1.0) * flash * 0.35;

    // grade, vignette, fade in
    col = 1.0 - exp(-col * 1.4);
    col = pow(col, vec3(1.0, 0.98, 0.95));
    col *= 1.0 - 0.45 * dot(uv, uv);
    col *= smoothstep(0.0, 1.0, t);
    col += (hash12(gl_FragCoord.xy + t) - 0.5) / 255.0;

    gl_FragColor = vec4(col, 1.0);
}
