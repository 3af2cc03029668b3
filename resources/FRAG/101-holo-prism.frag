// Holo prism: a hologram projector on the briefing-room floor raises a slowly
// turning prism of light; each of its four faces shows one of the mission
// pictures, with scan lines, flicker and glowing edges.

#ifdef GL_ES
precision mediump float;
#endif

float hash12(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

// picture on face f (0..3) at face coordinates st in 0..1, upright
vec3 facePicture(float f, vec2 st)
{
    vec2 q = vec2(st.x, 1.0 - st.y);
    if (f < 0.5) return texture2D(iChannel1, q).rgb;
    if (f < 1.5) return texture2D(iChannel3, q).rgb;
    if (f < 2.5) return texture2D(iChannel4, q).rgb;
    return texture2D(iChannel6, q).rgb;
}

// ray against an axis-aligned box; returns near/far distances and the face
// index of each hit (0 +x, 1 +z, 2 -x, 3 -z, 4 caps)
vec4 boxHit(vec3 ro, vec3 rd, vec3 b)
{
    vec3 m = 1.0 / rd;
    vec3 n = m * ro;
    vec3 k = abs(m) * b;
    vec3 t1 = -n - k;
    vec3 t2 = -n + k;
    float tN = max(max(t1.x, t1.y), t1.z);
    float tF = min(min(t2.x, t2.y), t2.z);
    if (tN > tF || tF < 0.0) return vec4(-1.0);
    float fN = 4.0;
    if (tN == t1.x) fN = rd.x < 0.0 ? 0.0 : 2.0;
    else if (tN == t1.z) fN = rd.z < 0.0 ? 1.0 : 3.0;
    float fF = 4.0;
    if (tF == t2.x) fF = rd.x > 0.0 ? 0.0 : 2.0;
    else if (tF == t2.z) fF = rd.z > 0.0 ? 1.0 : 3.0;
    return vec4(tN, tF, fN, fF);
}

// face coordinates of a point on face f of the box with half size b
vec2 faceST(vec3 p, float f, vec3 b)
{
    vec2 s;
    if (f < 0.5) s = vec2(-p.z, p.y);
    else if (f < 1.5) s = vec2(p.x, p.y);
    else if (f < 2.5) s = vec2(p.z, p.y);
    else s = vec2(-p.x, p.y);
    return s / vec2(b.x, b.y) * 0.5 + 0.5;
}

vec3 holoLayer(vec3 p, float f, vec3 b, float t, float back)
{
    vec2 st = faceST(p, f, b);
    // a slow wave of distortion travels up the hologram
    st.x += 0.004 * sin(st.y * 40.0 + t * 3.0);
    vec3 pic = facePicture(f, st);
    float lum = dot(pic, vec3(0.3, 0.55, 0.15));
    vec3 tint = mix(vec3(0.2, 0.7, 1.0) * lum * 1.3, pic, 0.7);
    float scan = 0.75 + 0.25 * sin(st.y * 90.0 - t * 8.0);
    float band = 1.0 + 0.8 * exp(-pow((fract(st.y * 0.5 - t * 0.15) - 0.5) * 14.0, 2.0));
    // faces draw themselves in from the bottom when the projector starts
    float build = smoothstep(st.y - 0.05, st.y + 0.05, (t - 0.6 - f * 0.35) * 0.8);
    vec2 e = min(st, 1.0 - st);
    float edge = exp(-min(e.x, e.y) * 60.0);
    vec3 c = tint * scan * band * 0.8 + vec3(0.4, 0.85, 1.0) * edge * 1.2;
    return c * build * mix(1.1, 0.2, back);
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    // camera on a slow arc around the projector
    float camA = 0.3 * sin(t * 0.15);
    vec3 ro = vec3(sin(camA) * 4.2, 0.9, -cos(camA) * 4.2);
    vec3 ta = vec3(0.0, 0.25, 0.0);
    vec3 fw = normalize(ta - ro);
    vec3 rt = normalize(cross(fw, vec3(0.0, 1.0, 0.0)));
    vec3 up = cross(rt, fw);
    vec3 rd = normalize(uv.x * rt + uv.y * up + 1.6 * fw);

    // dark room: floor grid lit by the projector
    vec3 col = vec3(0.01, 0.015, 0.025) * (1.0 + rd.y);
    float floorY = -0.9;
    if (rd.y < 0.0)
    {
        float tf = (floorY - ro.y) / rd.y;
        vec3 fp = ro + rd * tf;
        vec2 g = abs(fract(fp.xz * 2.0) - 0.5);
        float gw = 0.02 * tf;
        float grid = smoothstep(0.5 - gw, 0.5, max(g.x, g.y));
        float pool = exp(-dot(fp.xz, fp.xz) * 0.6);
        col = vec3(0.02, 0.025, 0.035) + vec3(0.1, 0.35, 0.5) * grid * (0.15 + pool) + vec3(0.1, 0.3, 0.45) * pool * 0.4;
        // projector disc with a ring of lights
        float pr = length(fp.xz);
        float disc = smoothstep(0.62, 0.6, pr);
        float ringL = smoothstep(0.02, 0.0, abs(pr - 0.52)) * step(0.5, fract(atan(fp.z, fp.x) / 6.2831853 * 24.0 + t * 0.5));
        col = mix(col, vec3(0.05, 0.06, 0.08), disc);
        col += vec3(0.3, 0.8, 1.0) * ringL * 1.5;
        col *= exp(-tf * 0.08);
    }

    // the prism turns slowly; work in its own frame
    float rot = t * 0.35;
    mat2 rm = mat2(cos(rot), -sin(rot), sin(rot), cos(rot));
    vec3 lro = ro;
    vec3 lrd = rd;
    lro.xz = rm * lro.xz;
    lrd.xz = rm * lrd.xz;
    vec3 b = vec3(0.8, 0.45, 0.8);
    vec3 center = vec3(0.0, 0.2 + 0.03 * sin(t * 1.3), 0.0);
    vec4 hit = boxHit(lro - center, lrd, b);
    float flicker = 0.9 + 0.1 * step(0.93, hash12(vec2(floor(t * 15.0), 2.0)));
    if (hit.x > 0.0)
    {
        vec3 pn = lro - center + lrd * hit.x;
        vec3 pf = lro - center + lrd * hit.y;
        vec3 h = vec3(0.0);
        if (hit.w < 3.5) h += holoLayer(pf, hit.w, b, t, 1.0);
        if (hit.z < 3.5) h += holoLayer(pn, hit.z, b, t, 0.0);
        // faint volume glow inside the prism
        h += vec3(0.1, 0.35, 0.5) * (hit.y - hit.x) * 0.15;
        col += h * flicker;
    }

    // projector beam rising from the disc
    vec3 axisRel = ro - vec3(0.0, floorY, 0.0);
    float tc = -dot(axisRel.xz, rd.xz) / dot(rd.xz, rd.xz);
    vec3 cp = ro + rd * max(tc, 0.0);
    float beamR = length(cp.xz);
    float beamH = cp.y - floorY;
    float beamW = 0.6 + 0.1 * beamH;
    float beam = smoothstep(beamW, 0.0, beamR) * smoothstep(2.2, 0.0, beamH) * step(0.0, beamH);
    col += vec3(0.15, 0.45, 0.7) * beam * 0.5 * smoothstep(0.0, 1.0, t);

    // dust motes drifting through the beam
    vec2 mp = uv * 30.0 + vec2(0.0, -t * 0.6);
    vec2 mc = floor(mp);
    float mh = hash12(mc);
    float mote = smoothstep(0.12, 0.0, length(fract(mp) - 0.5)) * step(0.9, mh) * smoothstep(0.6, 0.1, abs(uv.x));
    col += vec3(0.5, 0.8, 1.0) * mote * 0.3;

    // grade, vignette, fade in
    col = 1.0 - exp(-col * 1.5);
    col *= 1.0 - 0.5 * dot(uv, uv);
    col *= smoothstep(0.0, 1.0, t);
    col += (hash12(gl_FragCoord.xy + t) - 0.5) / 255.0;

    gl_FragColor = vec4(col, 1.0);
}
