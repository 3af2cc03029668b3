// The heavy hatch: inside the landed craft the outer hatch unseals, light
// leaks round its edges, then it swings down into a ramp and opens the view
// onto a volcanic plain under the stars. Unit 1 is the terrain's height,
// unit 3 its lava, unit 4 the sky, unit 6 the plating of hatch and walls.
#ifdef GL_ES
precision mediump float;
#endif

float hash12(vec2 p)
{
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}

// fine relief outside; mirrored tiling hides the picture's edges
float fineRelief(vec2 xz)
{
    vec2 tc = abs(fract((xz * vec2(0.018, 0.03) + vec2(0.3, 0.1)) * 0.5) * 2.0 - 1.0);
    return texture2D(iChannel1, vec2(tc.x, 1.0 - tc.y)).r;
}

// terrain height: the fine relief over broad ranges from the same picture at a much larger scale
float terrain(vec2 xz)
{
    vec2 tb = abs(fract(xz * 0.0025 + 0.37) * 2.0 - 1.0);
    float m = texture2D(iChannel1, vec2(tb.x, 1.0 - tb.y)).r;
    return -2.0 + fineRelief(xz) * 1.4 + 2.6 * m * m * m;
}

vec3 sky(vec3 rd)
{
    vec2 su = vec2(atan(rd.x, rd.z) * 0.5 + 0.5, clamp(rd.y * 1.2 + 0.2, 0.0, 1.0));
    vec3 s = texture2D(iChannel4, vec2(su.x, 1.0 - su.y)).rgb;
    vec3 base = mix(vec3(0.25, 0.07, 0.03), vec3(0.02, 0.01, 0.03), smoothstep(-0.05, 0.35, rd.y));
    return base + s * smoothstep(0.0, 0.2, rd.y);
}

vec3 landscape(vec3 ro, vec3 rd, float t, float dStart)
{
    // the terrain never rises above y = 2, so a ray climbing past it sees only sky; rays are
    // followed for 20 units, the far ranges beyond stay sky
    float dEnd = rd.y > 0.0 ? min(20.0, (2.0 - ro.y) / rd.y) : 20.0;
    // slopes stay gentle, so the height above the ground allows a stride of about
    // h / (0.8 - rd.y) along the ray: long strides for grazing rays, the crossing is
    // interpolated afterwards
    float stride = min(2.0, 0.9 / (0.8 - rd.y));
    float d = dStart;
    float dPrev = d;
    float h = 1.0;
    float hPrev = h;
    float hit = 0.0;
    for (int i = 0; i < 24; i++) {
        vec3 p = ro + rd * d;
        h = p.y - terrain(p.xz);
        if (h < 0.002 * d) {
            hit = 1.0;
            break;
        }
        dPrev = d;
        hPrev = h;
        d += max(h * stride, 0.03 + d * 0.015);
        if (d > dEnd) break;
    }
    if (hit > 0.5) {
        // step back to where the ray crossed the surface
        d = dPrev + (d - dPrev) * hPrev / max(hPrev - h, 1e-4);
    }
    // a ray that found no ground within its steps sees the sky
    if (hit < 0.5) return sky(rd);
    vec3 p = ro + rd * d;
    // shaded by the fine relief alone: the broad ranges barely tilt it over the normal's span
    float fine = fineRelief(p.xz);
    vec2 e = vec2(0.05, 0.0);
    vec3 n = normalize(vec3((fine - fineRelief(p.xz + e.xy)) * 1.4, e.x, (fine - fineRelief(p.xz + e.yx)) * 1.4));
    // lava fills the low ground and creeps slowly
    // lava pools wherever the fine relief is low, also up in the ranges
    float low = smoothstep(0.5, 0.32, fine);
    vec2 lc = p.xz * 0.06 + vec2(t * 0.004, t * 0.01);
    vec3 lava = texture2D(iChannel3, vec2(fract(lc.x), 1.0 - fract(lc.y))).rgb;
    float pulse = 0.8 + 0.2 * sin(t * 1.5 + p.x * 0.7 + p.z * 0.3);
    vec3 rock = vec3(0.13, 0.1, 0.09) * (0.3 + 0.7 * max(dot(n, normalize(vec3(0.3, 0.8, 0.4))), 0.0));
    // rocks near the lava are lit red from below
    rock += vec3(0.6, 0.15, 0.03) * smoothstep(0.5, 0.3, fine) * 0.35;
    vec3 crust = lava * lava * 2.2 + vec3(0.05, 0.012, 0.0);
    vec3 col = mix(rock, crust * pulse, low);
    // haze of heat and ash with distance
    return mix(col, vec3(0.2, 0.06, 0.03), 1.0 - exp(-d * 0.022));
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    // seals blow at 1.2 s, the hatch swings open over 1.6 s to 6 s
    float shake = smoothstep(1.0, 1.2, t) * (1.0 - smoothstep(1.2, 2.5, t)) + 0.3 * smoothstep(1.6, 2.0, t) * (1.0 - smoothstep(5.5, 6.2, t));
    vec2 jit = (vec2(hash12(vec2(floor(t * 40.0), 1.0)), hash12(vec2(floor(t * 40.0), 2.0))) - 0.5) * 0.006 * shake;
    float open = smoothstep(1.6, 6.0, t);
    float ang = open * open * (3.0 - 2.0 * open) * 1.62;

    // the camera walks towards the doorway at the end
    float walk = smoothstep(6.5, 13.0, t);
    vec3 ro = vec3(0.0, 0.0, walk * 1.5);
    vec3 rd = normalize(vec3(uv + jit, 1.3));
    rd.yz = mat2(cos(0.04 * walk), -sin(0.04 * walk), sin(0.04 * walk), cos(0.04 * walk)) * rd.yz;

    vec3 col = vec3(0.0);
    float zWall = 2.4;
    float tw = (zWall - ro.z) / rd.z;
    vec3 pw = ro + rd * tw;
    vec2 opening = vec2(0.78, 0.62);
    float hingeY = -0.7;
    bool inDoor = abs(pw.x) < opening.x && pw.y > hingeY && pw.y < opening.y;

    // the hatch: a plate hinged along its bottom edge, swinging outwards
    vec3 hn = vec3(0.0, sin(ang), -cos(ang));
    vec3 h0 = vec3(0.0, hingeY, zWall + 0.02);
    float th = dot(h0 - ro, hn) / dot(rd, hn);
    vec3 ph = ro + rd * th;
    vec3 along = vec3(0.0, cos(ang), sin(ang));
    float s = dot(ph - h0, along);
    bool onHatch = th > 0.0 && abs(ph.x) < opening.x - 0.02 && s > 0.0 && s < opening.y - hingeY - 0.02;
    // outside light spilling in through the opening
    float spill = open;

    if (inDoor || (onHatch && th < tw)) {
        if (onHatch && (th < tw || inDoor)) {
            vec2 huv = vec2(ph.x * 0.5 + 0.5, s * 0.5);
            vec3 plate = texture2D(iChannel6, vec2(huv.x, 1.0 - huv.y)).rgb;
            float ribs = smoothstep(0.02, 0.0, abs(fract(s * 3.0) - 0.5) - 0.44);
            vec3 hc = plate * 0.35 + vec3(0.05);
            hc *= 1.0 - 0.4 * ribs;
            // lit by the outside glow once it faces the sky
            float face = clamp(dot(hn, vec3(0.0, -1.0, 0.3)) * -1.0, 0.0, 1.0);
            hc *= 0.35 + vec3(1.0, 0.45, 0.25) * (0.4 + 1.2 * face) * spill;
            // hazard chevrons at the hatch lip
            float lip = step(opening.y - hingeY - 0.18, s);
            float chev = step(0.5, fract(ph.x * 3.0 + s * 3.0));
            hc = mix(hc, mix(vec3(0.08), vec3(0.7, 0.5, 0.05), chev) * (0.2 + spill), lip);
            col = hc;
        } else {
            // nothing of the plain lies nearer than the doorway: the march starts there
            col = landscape(ro, rd, t, max(0.5, tw));
        }
        // light leaking round the seams before it opens
        float seam = min(min(opening.x - abs(pw.x), pw.y - hingeY), opening.y - pw.y);
        col += vec3(1.0, 0.55, 0.25) * exp(-seam * 120.0) * smoothstep(0.3, 1.2, t) * (1.0 - open) * 2.0;
    } else {
        // interior walls: plated, lit by a rotating warning beacon and the spill
        vec2 wuv = pw.xy * 0.35 + vec2(0.5);
        vec3 plate = texture2D(iChannel6, vec2(wuv.x, 1.0 - wuv.y)).rgb;
        vec3 wall = plate * 0.12 + vec3(0.015);
        float edge = min(min(abs(abs(pw.x) - opening.x), abs(pw.y - opening.y)), abs(pw.y - hingeY));
        float beacon = pow(max(sin(atan(pw.y - 1.2, pw.x) * 1.0 + t * 5.0), 0.0), 6.0);
        wall += vec3(1.0, 0.12, 0.05) * beacon * 0.25 * smoothstep(1.0, 1.4, t) * (1.0 - smoothstep(7.0, 9.0, t));
        float d2 = length(max(abs(pw.xy - vec2(0.0, -0.04)) - vec2(opening.x, 0.66), 0.0));
        wall += vec3(1.0, 0.5, 0.25) * exp(-d2 * 4.0) * spill * 0.4;
        // the door frame
        wall += vec3(0.4, 0.35, 0.3) * smoothstep(0.04, 0.0, edge) * (0.05 + 0.3 * spill);
        col = wall;
        // the floor in front of the doorway catches the glow
        if (pw.y < hingeY) col += vec3(1.0, 0.45, 0.2) * spill * exp(-abs(pw.x) * 2.0) * 0.15;
    }

    // embers drifting in through the door
    vec2 ep = uv * vec2(9.0, 6.0) + vec2(t * 0.2, t * 0.6);
    vec2 ef = fract(ep) - 0.5;
    float em = step(0.93, hash12(floor(ep))) * smoothstep(0.06, 0.0, length(ef));
    col += vec3(1.0, 0.5, 0.2) * em * open * 0.8;

    col *= smoothstep(0.0, 0.6, t);
    vec2 q = gl_FragCoord.xy / res;
    col *= 0.4 + 0.6 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col = 1.0 - exp(-col * 1.6);
    col += (hash12(gl_FragCoord.xy + fract(t) * 77.0) - 0.5) * 0.015;
    gl_FragColor = vec4(clamp(col, 0.0, 1.0), 1.0);
}
