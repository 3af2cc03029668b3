// Launch preparations: the shuttle's line drawing (unit 1, revealed node by
// node) floats as a tilted hologram over a blueprint grid, with a scanning
// beam, bloom, corner markers and a launch-readiness gauge. The mouse tilts
// the projection.

float hash12(vec2 p)
{
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}

// line drawing, upright, black outside the picture
float drawing(vec2 uv)
{
    if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) return 0.0;
    vec3 c = texture2D(iChannel1, vec2(uv.x, 1.0 - uv.y)).rgb;
    return max(c.r, max(c.g, c.b));
}

float gridLines(vec2 p, float spacing, float width)
{
    vec2 g = abs(fract(p / spacing + 0.5) - 0.5) * spacing;
    float d = min(g.x, g.y);
    return smoothstep(width, 0.0, d);
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    // the mouse (when pressed) steers the tilt; otherwise a slow sway
    vec2 m = vec2(0.0);
    if (iMouse.z > 0.0) m = (iMouse.xy / res - 0.5) * 2.0;
    float yaw = 0.18 * sin(t * 0.5) + 0.5 * m.x;
    float pitch = -0.28 + 0.06 * cos(t * 0.4) + 0.4 * m.y;

    // ray through a virtual camera onto the hologram plane
    vec3 ro = vec3(0.0, 0.0, -2.2);
    vec3 rd = normalize(vec3(uv, 1.6));
    float cy = cos(yaw), sy = sin(yaw), cp = cos(pitch), sp = sin(pitch);
    vec3 n = vec3(0.0, 0.0, -1.0);
    n.yz = mat2(cp, -sp, sp, cp) * n.yz;
    n.xz = mat2(cy, -sy, sy, cy) * n.xz;
    // the plane's axes: x to the viewer's right and y up while it faces the camera (n = -z),
    // so the drawing reads left to right
    vec3 ax = normalize(cross(n, vec3(0.0, 1.0, 0.0)));
    vec3 ay = cross(ax, n);
    float tHit = -dot(ro, n) / dot(rd, n);
    vec3 hit = ro + rd * tHit;
    vec2 pp = vec2(dot(hit, ax), dot(hit, ay));

    // background: deep blue with a wide, faint receding grid
    vec3 col = mix(vec3(0.01, 0.03, 0.08), vec3(0.02, 0.07, 0.16), 1.0 - length(uv));
    float fadeIn = smoothstep(0.0, 0.8, t);
    float g1 = gridLines(pp, 0.1, 0.003) * 0.35 + gridLines(pp, 0.5, 0.004) * 0.6;
    col += vec3(0.1, 0.35, 0.7) * g1 * exp(-0.35 * tHit) * fadeIn;

    // picture coordinates: the plane spans 16:9, centred a little left and up
    // where line art usually sits
    vec2 puv = pp / vec2(1.7778, 1.0) * 0.92 + vec2(0.45, 0.47);
    // flicker and a wobbling scanline offset
    float glitch = step(0.93, hash12(vec2(floor(t * 12.0), 3.0)));
    puv.x += glitch * 0.004 * sin(puv.y * 300.0 + t * 50.0);

    float ink = drawing(puv);
    // cheap bloom from a ring of taps
    float bloom = 0.0;
    for (int i = 0; i < 8; i++) {
        float a = float(i) * 0.785398 + 0.3;
        vec2 o = vec2(cos(a), sin(a));
        bloom += drawing(puv + o * vec2(0.0025, 0.0045));
        bloom += drawing(puv + o * vec2(0.008, 0.014)) * 0.6;
    }
    bloom /= 12.8;
    // a colour fringe at the edge of the projection
    float inkR = drawing(puv + vec2(0.0015, 0.0));
    float inkB = drawing(puv - vec2(0.0015, 0.0));

    vec3 holo = vec3(0.3, 0.85, 1.0);
    vec3 h = holo * ink * 1.3 + vec3(inkR * 0.25, 0.0, inkB * 0.35) + holo * bloom * 0.9;

    // scanning beam sweeping down the drawing
    float beamY = fract(t * 0.28);
    float beam = exp(-abs(puv.y - (1.0 - beamY)) * 60.0);
    h += holo * (beam * 0.25 + beam * ink * 2.0);
    // horizontal scanlines
    float scan = 0.8 + 0.2 * sin(gl_FragCoord.y * 1.8 + t * 8.0);
    h *= scan * (0.9 + 0.1 * hash12(vec2(floor(t * 30.0), 1.0)));
    // the projection frame
    vec2 fr = abs(puv - 0.5);
    float frameD = abs(max(fr.x, fr.y) - 0.5);
    float corner = step(0.42, max(fr.x, fr.y)) * step(0.38, min(fr.x, fr.y));
    h += holo * smoothstep(0.003, 0.0, frameD) * (0.15 + 0.85 * corner);
    col += h * fadeIn;

    // launch-readiness gauge: an arc in the lower left, clear of the title block
    vec2 gc = uv - vec2(-0.68, -0.32);
    float gr = length(gc);
    float ga = atan(gc.x, gc.y) / 6.2831853 + 0.5;
    float fill = smoothstep(0.3, 5.4, t);
    float ring = smoothstep(0.006, 0.0, abs(gr - 0.09));
    float ticks = step(0.5, fract(ga * 40.0));
    col += holo * ring * (0.2 + 1.6 * step(ga, fill) * ticks);
    float ready = smoothstep(5.2, 5.5, t);
    col += vec3(1.0, 0.6, 0.2) * smoothstep(0.05, 0.0, gr) * ready * (0.6 + 0.4 * sin(t * 30.0));

    // the end: a bright pulse as the sequence arms
    col += holo * 0.35 * smoothstep(5.4, 6.0, t) * exp(-length(uv) * 2.0);

    vec2 vuv = gl_FragCoord.xy / res;
    col *= 0.5 + 0.5 * pow(16.0 * vuv.x * vuv.y * (1.0 - vuv.x) * (1.0 - vuv.y), 0.3);
    col = 1.0 - exp(-col * 1.5);
    col += (hash12(gl_FragCoord.xy + t) - 0.5) * 0.02;
    gl_FragColor = vec4(clamp(col, 0.0, 1.0), 1.0);
}
