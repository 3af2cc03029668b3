// Ice aurora: night over a frozen lake on the colony world. Curtains of
// aurora ripple above the mountains and mirror in the ice, slowly
// brightening until a bright surge runs along them.

float hash12(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

// smooth noise from the tile's first channel
float tn(vec2 p)
{
    return texture2D(iChannel0, p).r;
}

float vnoise1(float x)
{
    float i = floor(x);
    float f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(hash12(vec2(i, 1.7)), hash12(vec2(i + 1.0, 1.7)), f);
}

// mountain profile: sharp-crested sum of smooth noise
float ridge(float x)
{
    float h = 0.0;
    float a = 0.5;
    float f = 1.0;
    for (int i = 0; i < 5; i++)
    {
        h += a * (1.0 - abs(vnoise1(x * f + float(i) * 13.1) * 2.0 - 1.0));
        f *= 2.2;
        a *= 0.45;
    }
    return h;
}

// aurora seen at screen position p (above the horizon)
vec3 aurora(vec2 p, float t)
{
    vec3 acc = vec3(0.0);
    for (int i = 0; i < 4; i++)
    {
        float fi = float(i);
        float depth = 1.0 + fi * 0.6;
        float x = p.x / depth + fi * 3.7;
        // the curtain's foot wanders and folds slowly
        float foot = 0.16 + 0.07 * fi + 0.1 * (vnoise1(x * 0.7 + t * 0.03 + fi * 5.0) - 0.5) * 2.0;
        foot += 0.04 * sin(x * 1.3 + t * (0.3 + 0.1 * fi));
        // curtains come and go along their length
        float present = smoothstep(0.35, 0.7, vnoise1(x * 0.45 - t * 0.05 + fi * 7.0));
        float h = p.y - foot;
        if (h < -0.05) continue;
        // vertical rays drifting sideways along the curtain
        float rays = tn(vec2(x * 0.6 - t * 0.01 * (1.0 + fi), 0.1 + fi * 0.2));
        rays = 0.4 + 0.6 * rays * tn(vec2(x * 1.7 + t * 0.02, 0.6 + fi * 0.1));
        float body = exp(-max(h, 0.0) * (5.0 + fi)) * smoothstep(-0.05, 0.01, h);
        float edge = exp(-abs(h) * 60.0) * 0.6;
        vec3 low = vec3(0.1, 1.0, 0.45);
        vec3 high = vec3(0.7, 0.2, 0.9);
        vec3 c = mix(low, high, smoothstep(0.02, 0.35, h));
        acc += c * (body * rays + edge * rays) * present / depth;
    }
    return acc;
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;
    float px = 1.0 / res.y;

    float horizon = -0.12;
    float glowUp = 1.0 + 0.6 * smoothstep(2.0, 12.0, t);
    float surge = exp(-pow((t - 14.0) * 1.2, 2.0));

    // sky above, mirrored below for the ice
    bool below = uv.y < horizon;
    vec2 sp = uv;
    if (below)
    {
        // reflection with a slight ripple from the ice surface
        float wob = (tn(vec2(uv.x * 0.8, uv.y * 3.0)) - 0.5) * 0.02;
        sp = vec2(uv.x + wob, 2.0 * horizon - uv.y);
    }
    vec2 ap = vec2(sp.x, sp.y - horizon);

    vec3 sky = mix(vec3(0.02, 0.04, 0.09), vec3(0.0, 0.005, 0.02), smoothstep(0.0, 0.6, ap.y));
    // stars, hidden close to the horizon haze
    vec2 cell = floor(sp * 90.0);
    float st = hash12(cell);
    vec2 so = fract(sp * 90.0) - 0.5;
    sky += vec3(0.8, 0.85, 1.0) * step(0.965, st) * smoothstep(0.2, 0.0, length(so)) * (0.6 + 0.4 * sin(t * 3.0 + st * 90.0)) * smoothstep(0.05, 0.2, ap.y);
    vec3 au = aurora(vec2(ap.x + 0.02 * t, ap.y), t) * glowUp;
    // a bright pulse racing along the curtains near the end
    au *= 1.0 + 1.5 * surge * smoothstep(0.3, 0.0, abs(fract(ap.x * 0.3 - t * 0.5) - 0.5));
    sky += au * 0.9;
    // aurora light on the horizon haze
    sky += vec3(0.05, 0.25, 0.15) * exp(-ap.y * 8.0) * glowUp * 0.5;

    // mountain range silhouette on the horizon
    float mh = horizon + 0.01 + 0.2 * ridge(sp.x * 2.2 + 3.0) * smoothstep(1.3, 0.1, abs(sp.x + 0.25));
    float nearMh = horizon + 0.012 + 0.035 * ridge(sp.x * 5.0 + 9.0);
    vec3 col = sky;
    float mtn = smoothstep(mh + px, mh - px, sp.y);
    col = mix(col, vec3(0.025, 0.035, 0.06) + au * 0.05, mtn);
    float nearM = smoothstep(nearMh + px, nearMh - px, sp.y);
    col = mix(col, vec3(0.01, 0.012, 0.02), nearM);
    // snow on the peaks catches the aurora light
    float snow = mtn * (1.0 - nearM) * smoothstep(mh - 0.05, mh - 0.005, sp.y);
    col += vec3(0.15, 0.45, 0.3) * snow * glowUp * 0.3;

    if (below)
    {
        // ice: darkened reflection, cracks and frost from the picture and the cell noise
        float depth = horizon - uv.y;
        vec2 ip = vec2(uv.x / (depth + 0.05), 1.0 / (depth + 0.05)) * 0.08;
        float cracks = smoothstep(0.06, 0.0, texture2D(iChannel0, ip).b - 0.04);
        vec3 frost = texture2D(iChannel2, ip * 0.5).rgb;
        float fresnel = 0.35 + 0.5 * exp(-depth * 6.0);
        col *= fresnel;
        col += vec3(0.12, 0.16, 0.22) * dot(frost, vec3(0.33)) * 0.12;
        col += vec3(0.4, 0.7, 0.8) * cracks * 0.08 * (0.3 + glowUp);
        // a lit line where the ice meets the shore
        col += vec3(0.2, 0.4, 0.35) * exp(-depth * 120.0) * 0.4;
    }

    // grade, vignette, fade in
    col = 1.0 - exp(-col * 1.6);
    col = pow(col, vec3(1.05, 0.98, 0.95));
    col *= 1.0 - 0.45 * dot(uv, uv);
    col *= smoothstep(0.0, 2.0, t);
    col += (hash12(gl_FragCoord.xy + t) - 0.5) / 255.0;

    gl_FragColor = vec4(col, 1.0);
}
