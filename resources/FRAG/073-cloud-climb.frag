// Climb-out: from the cockpit the shuttle punches up through layer after
// layer of cloud (unit 0 shapes them) into the dark blue of high altitude,
// with the flight display (unit 5, alpha-blended) over the view. The mouse
// banks and pitches the view.

float hash12(vec2 p)
{
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    vec2 m = vec2(0.0);
    if (iMouse.z > 0.0) m = (iMouse.xy / res - 0.5);
    float bank = 0.12 * sin(t * 1.3) + m.x * 0.8;
    float pitch = 0.35 + m.y * 0.6;
    // buffeting while inside the cloud deck
    float inside = 1.0 - smoothstep(1.1, 1.6, t);
    vec2 buffet = (vec2(hash12(vec2(floor(t * 30.0), 1.0)), hash12(vec2(floor(t * 30.0), 2.0))) - 0.5) * 0.01 * inside;
    vec2 q = mat2(cos(bank), -sin(bank), sin(bank), cos(bank)) * (uv + buffet);

    vec3 rd = normalize(vec3(q.x, q.y, 1.2));
    rd.yz = mat2(cos(pitch), -sin(pitch), sin(pitch), cos(pitch)) * rd.yz;
    float climb = 2.6;
    vec3 ro = vec3(0.0, t * climb + t * t * 0.6, t * 6.0);

    // sky from hazy blue low down to deep blue-black high up
    float alt = smoothstep(2.0, 8.0, ro.y);
    vec3 skyLow = vec3(0.55, 0.7, 0.9);
    vec3 skyHigh = vec3(0.05, 0.12, 0.32);
    vec3 col = mix(skyLow, skyHigh, clamp(rd.y * 1.2 + alt * 0.6, 0.0, 1.0));
    vec3 sunDir = normalize(vec3(0.5, 0.35, 0.8));
    float sun = max(dot(rd, sunDir), 0.0);
    col += vec3(1.0, 0.85, 0.6) * (pow(sun, 1500.0) * 3.0 + pow(sun, 12.0) * 0.15);

    // cloud decks at fixed heights; those above the camera are crossed in order
    float trans = 1.0;
    vec3 acc = vec3(0.0);
    for (int i = 0; i < 6; i++) {
        float h = 0.8 + float(i) * 1.1;
        if (h < ro.y || rd.y <= 0.0) continue;
        float th = (h - ro.y) / rd.y;
        vec2 xz = (ro + rd * th).xz;
        vec2 tc = xz * 0.045 + float(i) * 0.37;
        float n = texture2D(iChannel0, tc).r * 0.6 + texture2D(iChannel0, tc * 3.0 + t * 0.02).g * 0.4;
        float cover = 0.5 - 0.03 * float(i);
        float dens = smoothstep(cover, cover + 0.25, n);
        float fog = exp(-th * 0.06);
        float a = dens * fog * 0.9;
        vec3 cc = mix(vec3(0.62, 0.66, 0.75), vec3(1.0, 0.97, 0.92), n);
        cc += vec3(1.0, 0.8, 0.6) * pow(sun, 4.0) * 0.3;
        acc += trans * a * cc;
        trans *= 1.0 - a;
    }
    col = col * trans + acc;
    // white-out as each deck is pierced
    float deck = fract((ro.y - 0.8) / 1.1);
    col = mix(col, vec3(0.92, 0.94, 1.0), smoothstep(0.75, 1.0, deck) * 0.6 * inside);

    // flight display overlay
    vec2 huv = gl_FragCoord.xy / res;
    vec4 hud = texture2D(iChannel5, vec2(huv.x, 1.0 - huv.y));
    float hudOn = smoothstep(0.0, 0.3, t) * (0.85 + 0.15 * hash12(vec2(floor(t * 20.0), 3.0)));
    col = mix(col, hud.rgb * 1.2, hud.a * 0.85 * hudOn);
    // canopy frame edges
    float frame = smoothstep(0.46, 0.5, abs(huv.x - 0.5)) + smoothstep(0.44, 0.5, abs(huv.y - 0.5)) * 0.6;
    col *= 1.0 - 0.7 * clamp(frame, 0.0, 1.0);

    col *= smoothstep(0.0, 0.15, t);
    col *= 0.55 + 0.45 * pow(16.0 * huv.x * huv.y * (1.0 - huv.x) * (1.0 - huv.y), 0.3);
    gl_FragColor = vec4(clamp(col, 0.0, 1.0), 1.0);
}
