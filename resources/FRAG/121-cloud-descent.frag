// Shuttle descent: diving fast through layers of sunlit cloud towards the ground of channel 5,
// the horizon banking, a flight display of pitch ladder, reticle and altitude tape on top.
// Channel 0 shapes the clouds. Holding a mouse button steers bank and pitch.

#define PI 3.14159265

float cloudTex(vec2 p)
{
    // two strongly magnified octaves of the noise picture blend into soft banks
    float a = texture2D(iChannel0, p * 0.011).r;
    float b = texture2D(iChannel0, p * 0.037 + 0.31).g;
    return a * 0.7 + b * 0.3;
}

vec3 ground(vec2 p)
{
    vec3 g = texture2D(iChannel5, p * 0.02).rgb;
    vec3 d = texture2D(iChannel5, p * 0.11 + 0.5).rgb;
    return mix(g, d, 0.3) * vec3(0.85, 0.95, 0.85);
}

void main()
{
    float t = iGlobalTime;
    vec2 res = iResolution.xy;
    vec2 q = gl_FragCoord.xy / res;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float px = 1.0 / res.y;

    // attitude: an automatic banking dive, or the mouse while a button is held
    float bank = 0.28 * sin(t * 1.3 + 0.5) - 0.12;
    float pitch = -0.24 - 0.08 * sin(t * 0.9);
    if (iMouse.z > 0.0) {
        vec2 m = iMouse.xy / res - 0.5;
        bank = -m.x * 1.2;
        pitch = -0.3 + m.y * 0.8;
    }
    float shake = 0.004 * sin(t * 53.0) + 0.003 * sin(t * 71.0);
    vec2 v = uv + vec2(0.0, shake);
    v = mat2(cos(bank), -sin(bank), sin(bank), cos(bank)) * v;
    vec3 rd = normalize(vec3(v, 1.3));
    float cp = cos(pitch), sp = sin(pitch);
    rd = vec3(rd.x, cp * rd.y + sp * rd.z, -sp * rd.y + cp * rd.z);

    // descending fast; heading drifts with the bank
    float alt = 4.0 - t * 1.3;
    vec3 ro = vec3(t * 2.0 * sin(bank), alt, t * 14.0);
    vec3 sun = normalize(vec3(0.6, 0.35, 0.7));

    // sky
    float sh = max(rd.y, 0.0);
    vec3 sky = mix(vec3(0.75, 0.82, 0.9), vec3(0.25, 0.45, 0.8), pow(sh, 0.6));
    float sd = max(dot(rd, sun), 0.0);
    sky += vec3(1.0, 0.85, 0.6) * (pow(sd, 300.0) * 3.0 + pow(sd, 8.0) * 0.35);

    vec3 col = sky;
    if (rd.y < 0.0) {
        // ground far below, hazed by distance
        float tg = (-10.0 - ro.y) / rd.y;
        vec3 gp = ro + rd * tg;
        vec3 g = ground(gp.xz) * (0.6 + 0.4 * sun.y);
        float fog = 1.0 - exp(-tg * 0.03);
        col = mix(g, vec3(0.7, 0.78, 0.86), fog);
    }

    // cloud decks, composited from far to near along the ray
    for (int i = 3; i >= 0; i--) {
        float h = 1.5 - float(i) * 2.2;
        float tl = (h - ro.y) / rd.y;
        if (tl > 0.0) {
            vec3 cp3 = ro + rd * tl;
            vec2 cpos = cp3.xz + vec2(float(i) * 37.0, float(i) * 11.0);
            float d = cloudTex(cpos);
            float cover = 0.42 + 0.06 * float(i);
            float dens = smoothstep(cover, cover + 0.22, d);
            // lighter where the deck thins towards the sun
            float ds = cloudTex(cpos + sun.xz * 3.0);
            float lit = clamp(0.6 + (d - ds) * 3.0, 0.25, 1.3);
            vec3 cc = mix(vec3(0.55, 0.6, 0.7), vec3(1.0, 0.97, 0.92), lit);
            // far away the deck blends into an even haze instead of shimmering
            dens = mix(dens, 0.45, smoothstep(15.0, 60.0, tl));
            float fog = 1.0 - exp(-tl * 0.03);
            cc = mix(cc, vec3(0.75, 0.82, 0.9), fog);
            // thin out right next to the camera so decks are flown through, not hit
            float nearFade = smoothstep(0.2, 2.5, tl);
            col = mix(col, cc, dens * nearFade * (1.0 - fog * 0.5));
        }
    }

    // flight display in green: pitch ladder turning with the bank, reticle, altitude tape
    vec3 hud = vec3(0.3, 1.0, 0.5);
    float line = 0.0;
    vec2 hv = v;
    for (int k = -2; k <= 2; k++) {
        float y = (float(k) * 0.1 + pitch) * 1.3;
        float d = abs(hv.y + y);
        float seg = step(0.06, abs(hv.x)) * step(abs(hv.x), 0.18 - (k == 0 ? -0.3 : 0.0));
        line = max(line, smoothstep(1.5 * px, 0.0, d) * seg);
    }
    // reticle: a small circle with side ticks
    float rr = abs(length(uv) - 0.035);
    line = max(line, smoothstep(1.5 * px, 0.0, rr));
    line = max(line, smoothstep(1.5 * px, 0.0, abs(uv.y)) * step(0.05, abs(uv.x)) * step(abs(uv.x), 0.09));
    // altitude tape on the right: ticks scrolling with the descent
    vec2 tp = uv - vec2(0.62, 0.0);
    if (abs(tp.y) < 0.3 && tp.x > 0.0 && tp.x < 0.04) {
        float ty = fract((tp.y + alt * 0.2) * 10.0);
        float tick = smoothstep(1.5 * px * 10.0, 0.0, abs(ty - 0.5) * 0.1 * 10.0) * step(tp.x, 0.02 + 0.02 * step(0.5, fract((tp.y + alt * 0.2) * 5.0)));
        line = max(line, tick * smoothstep(0.3, 0.2, abs(tp.y)));
    }
    line = max(line, smoothstep(1.5 * px, 0.0, abs(tp.x + 0.005)) * step(abs(tp.y), 0.3));
    col = mix(col, hud, line * 0.8);

    // canopy frame hints at the corners, vignette, fade in
    col *= 0.45 + 0.55 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.35);
    col *= smoothstep(0.0, 0.15, t);
    gl_FragColor = vec4(col, 1.0);
}
