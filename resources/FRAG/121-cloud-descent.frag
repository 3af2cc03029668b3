// Shuttle descent: diving fast through layers of sunlit cloud towards fields and lakes below,
// the horizon banking, with the flight display of channel 5 laid over the view and a pitch
// ladder turning with the bank. Channel 0 shapes the clouds and the ground. Holding a mouse
// button steers bank and pitch.

#define PI 3.14159265

float cloudTex(vec2 p)
{
    // two strongly magnified octaves of the noise picture blend into soft banks
    float a = texture2D(iChannel0, p * 0.011).r;
    float b = texture2D(iChannel0, p * 0.037 + 0.31).g;
    return a * 0.7 + b * 0.3;
}

// ground seen from high up: fields, woods and lakes from the noise picture's octaves
vec3 ground(vec2 p)
{
    vec4 n = texture2D(iChannel0, p * 0.004);
    vec4 m = texture2D(iChannel0, p * 0.017 + 0.5);
    vec3 field = mix(vec3(0.32, 0.4, 0.2), vec3(0.5, 0.48, 0.3), m.b);
    vec3 wood = vec3(0.12, 0.2, 0.1);
    vec3 g = mix(field, wood, smoothstep(0.5, 0.6, n.g));
    g = mix(g, vec3(0.1, 0.18, 0.3), smoothstep(0.62, 0.66, n.r));
    return g * (0.8 + 0.4 * m.a);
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
        float fog = 1.0 - exp(-tg * 0.012);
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
            float cover = 0.5 + 0.03 * float(i);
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

    // a horizon bar that banks with the shuttle, over the fixed display below
    vec3 hud = vec3(0.3, 1.0, 0.5);
    float hy = abs(v.y + pitch * 1.3);
    float line = smoothstep(1.5 * px, 0.0, hy) * step(0.07, abs(v.x)) * step(abs(v.x), 0.3);
    col = mix(col, hud, line * 0.8);

    // the flight display picture, shaken with the airframe, over the whole view
    vec2 ot = q + vec2(0.0, shake);
    vec4 ov = texture2D(iChannel5, vec2(ot.x, 1.0 - ot.y));
    col = mix(col, ov.rgb * 1.2, ov.a * 0.85);

    // canopy frame hints at the corners, vignette, fade in
    col *= 0.45 + 0.55 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.35);
    col *= smoothstep(0.0, 0.15, t);
    gl_FragColor = vec4(col, 1.0);
}
