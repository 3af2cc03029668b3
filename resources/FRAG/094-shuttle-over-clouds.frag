// Shuttle over the clouds: the orbiter flies above a sunset cloud deck on full
// engines, camera shaking with the burn, then climbs away leaving its trail.

float hash12(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

float vnoise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = hash12(i);
    float b = hash12(i + vec2(1.0, 0.0));
    float c = hash12(i + vec2(0.0, 1.0));
    float d = hash12(i + vec2(1.0, 1.0));
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}

float fbm(vec2 p)
{
    float v = 0.0;
    float a = 0.5;
    mat2 r = mat2(0.8, -0.6, 0.6, 0.8);
    for (int i = 0; i < 5; i++)
    {
        v += a * vnoise(p);
        p = r * p * 2.02;
        a *= 0.5;
    }
    return v;
}

float sdBox(vec2 p, vec2 b)
{
    vec2 d = abs(p) - b;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

float sdTri(vec2 p, vec2 a, vec2 b, vec2 c)
{
    vec2 e0 = b - a, e1 = c - b, e2 = a - c;
    vec2 v0 = p - a, v1 = p - b, v2 = p - c;
    vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
    vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
    vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
    float s = sign(e0.x * e2.y - e0.y * e2.x);
    vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                     vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                     vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -sqrt(d.x) * sign(d.y);
}

// orbiter in side view, nose to the right; unit length about 1
float orbiter(vec2 p, out float wing)
{
    // fuselage with rounded nose
    float body = sdBox(p - vec2(0.0, 0.0), vec2(0.38, 0.055)) - 0.03;
    float nose = length((p - vec2(0.38, -0.01)) * vec2(0.8, 1.3)) - 0.075;
    body = min(body, nose);
    // cockpit hump
    body = min(body, length((p - vec2(0.26, 0.06)) * vec2(1.0, 1.8)) - 0.06);
    // tail fin
    float fin = sdTri(p, vec2(-0.42, 0.06), vec2(-0.24, 0.06), vec2(-0.44, 0.3));
    fin = max(fin, p.y - 0.28);
    // delta wing seen slightly from above
    wing = sdTri(p, vec2(-0.38, -0.06), vec2(0.2, -0.05), vec2(-0.38, -0.16));
    // engine pod and bells
    float pod = sdBox(p - vec2(-0.4, 0.02), vec2(0.05, 0.06)) - 0.01;
    float bells = 1e5;
    for (int i = 0; i < 3; i++)
    {
        vec2 b = p - vec2(-0.47, 0.05 - float(i) * 0.05);
        bells = min(bells, max(abs(b.y) - (0.012 + 0.25 * max(-b.x, 0.0)), abs(b.x + 0.03) - 0.03));
    }
    return min(min(min(body, fin), min(wing, pod)), bells);
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;
    float px = 1.0 / res.y;

    // engine rumble shake and a slow bank
    float shake = 0.004 * (vnoise(vec2(t * 40.0, 1.0)) - 0.5) * (1.0 + smoothstep(0.5, 1.5, t));
    uv += vec2(shake, 0.004 * (vnoise(vec2(t * 37.0, 5.0)) - 0.5));
    float bank = 0.05 * sin(t * 0.8) - 0.04;
    uv = mat2(cos(bank), -sin(bank), sin(bank), cos(bank)) * uv;

    vec3 sunDir = normalize(vec3(-0.6, 0.08, 1.0));
    vec3 rd = normalize(vec3(uv, 1.4));
    vec3 ro = vec3(0.0, 0.0, 0.0);

    // sunset sky
    float sunAmt = max(dot(rd, sunDir), 0.0);
    vec3 sky = mix(vec3(0.9, 0.42, 0.2), vec3(0.1, 0.14, 0.35), smoothstep(-0.02, 0.3, rd.y));
    sky = mix(sky, vec3(0.02, 0.03, 0.1), smoothstep(0.25, 0.7, rd.y));
    sky += vec3(1.0, 0.55, 0.25) * pow(sunAmt, 24.0) * 0.5 + vec3(1.0, 0.5, 0.2) * pow(sunAmt, 4.0) * 0.12;
    sky += vec3(1.0, 0.9, 0.7) * smoothstep(0.9993, 0.9996, sunAmt) * 3.0;
    // thin high cirrus
    vec2 cir = rd.xz / max(rd.y + 0.2, 0.05);
    sky += vec3(1.0, 0.7, 0.5) * smoothstep(0.55, 0.9, fbm(cir * vec2(0.6, 3.0) + vec2(t * 0.05, 0.0))) * smoothstep(0.02, 0.2, rd.y) * 0.15;
    vec3 col = sky;

    // cloud deck: a plane below the camera, textured with drifting noise
    float deckY = -1.0;
    if (rd.y < -0.005)
    {
        float dist = deckY / rd.y;
        vec2 cp = rd.xz * dist;
        cp.x += t * 3.0;
        cp.y += t * 0.8;
        float den = fbm(cp * 0.55);
        float den2 = fbm(cp * 0.55 + vec2(0.3, 0.25));
        float tops = smoothstep(0.38, 0.62, den);
        // light from the low sun: brighter where the deck rises toward it
        float lit = clamp((den - den2) * 4.0 + 0.45, 0.0, 1.0);
        vec3 cloud = mix(vec3(0.3, 0.18, 0.3), vec3(1.1, 0.62, 0.4), lit);
        cloud = mix(vec3(0.05, 0.05, 0.14), cloud, tops);
        cloud += vec3(1.0, 0.5, 0.2) * pow(sunAmt, 6.0) * 0.4;
        float fog = 1.0 - exp(-dist * 0.06);
        col = mix(cloud, sky, fog);
    }

    // orbiter path: glides in, holds, then pulls up and away
    float climb = smoothstep(2.6, 4.0, t);
    vec2 pos = vec2(mix(-0.9, 0.05, smoothstep(0.0, 2.0, t)), -0.02 + 0.01 * sin(t * 1.7));
    pos += vec2(0.9, 0.45) * climb * climb;
    float scale = mix(0.55, 0.62, smoothstep(0.0, 2.5, t)) * (1.0 - 0.5 * climb);
    float pitch = 0.25 * climb;
    vec2 sp = (uv - pos) / scale;
    sp = mat2(cos(pitch), -sin(pitch), sin(pitch), cos(pitch)) * sp;

    // contrail left behind the engines
    vec2 tp = sp - vec2(-0.5, 0.0);
    float trailLen = max(-tp.x, 0.0);
    float trail = exp(-abs(tp.y + 0.02 * sin(tp.x * 6.0 + t * 3.0)) * (50.0 / (1.0 + trailLen * 4.0)));
    trail *= step(tp.x, 0.0) * exp(-trailLen * 0.6);
    trail *= 0.6 + 0.4 * fbm(vec2(tp.x * 4.0 - t * 6.0, tp.y * 10.0));
    col = mix(col, vec3(1.0, 0.85, 0.75), trail * 0.55);

    // engine plume: white-blue core, orange edges, flickering
    float flick = 0.85 + 0.15 * vnoise(vec2(t * 60.0, 3.0));
    float plumeL = max(-(tp.x + 0.02), 0.0);
    float core = exp(-abs(tp.y - 0.0) * 28.0 / (1.0 + plumeL * 6.0)) * exp(-plumeL * 4.0) * step(tp.x, 0.02);
    col += vec3(0.6, 0.75, 1.0) * core * 1.6 * flick;
    col += vec3(1.0, 0.45, 0.15) * exp(-abs(tp.y) * 10.0 / (1.0 + plumeL * 3.0)) * exp(-plumeL * 2.0) * step(tp.x, 0.02) * 0.5 * flick;

    float wing;
    float d = orbiter(sp, wing);
    float mask = smoothstep(px * 1.5 / scale, -px * 0.5 / scale, d);
    // hull: white upper fuselage, black heat-shield belly, sunset rim
    float belly = smoothstep(-0.02, -0.05, sp.y + 0.01 * sp.x);
    vec3 hull = mix(vec3(0.55, 0.5, 0.55), vec3(0.06, 0.06, 0.08), belly);
    hull = mix(hull, vec3(0.35, 0.32, 0.38), smoothstep(0.0, -0.005, wing) * 0.6);
    hull *= 0.6 + 0.4 * smoothstep(-0.1, 0.08, sp.y);
    hull += vec3(1.0, 0.55, 0.25) * smoothstep(-0.02, 0.0, d) * 0.8;
    // cockpit windows
    float win = sdBox(sp - vec2(0.3, 0.06), vec2(0.035, 0.012)) - 0.004;
    hull = mix(hull, vec3(0.03, 0.04, 0.06), smoothstep(0.004, 0.0, win));
    // engine bell glow
    hull += vec3(1.0, 0.6, 0.3) * exp(-length(sp - vec2(-0.49, 0.0)) * 18.0) * 0.6;
    col = mix(col, hull, mask);

    // lens glare from the sun and heat haze
    vec2 sunScr = sunDir.xy / sunDir.z * 1.4;
    col += vec3(1.0, 0.6, 0.3) * 0.02 / (abs(uv.y - sunScr.y) * 8.0 + 0.05) * smoothstep(1.2, 0.0, abs(uv.x - sunScr.x)) * 0.2;

    // grade, vignette, fade in from white haze
    col = 1.0 - exp(-col * 1.1);
    col = pow(col, vec3(0.92, 1.0, 1.08));
    col *= 1.0 - 0.55 * dot(uv, uv);
    col = mix(vec3(0.0), col, smoothstep(0.0, 0.5, t));
    col += (hash12(gl_FragCoord.xy + t) - 0.5) / 255.0;

    gl_FragColor = vec4(col, 1.0);
}
