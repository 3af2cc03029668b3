// Silent prelude: a dark planet limb under a drifting nebula; a slow sunrise
// crests the horizon in the last seconds. Unit 1 adds dust to the nebula,
// unit 2 (a surface map) gives the night side its relief.
#ifdef GL_ES
precision mediump float;
#endif

float hash12(vec2 p)
{
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}

float vnoise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    float a = hash12(i);
    float b = hash12(i + vec2(1.0, 0.0));
    float c = hash12(i + vec2(0.0, 1.0));
    float d = hash12(i + vec2(1.0, 1.0));
    return mix(mix(a, b, u.x), mix(c, d, u.x), u.y);
}

float fbm(vec2 p)
{
    float s = 0.0;
    float a = 0.5;
    for (int i = 0; i < 5; i++) {
        s += a * vnoise(p);
        p = mat2(1.6, 1.2, -1.2, 1.6) * p;
        a *= 0.5;
    }
    return s;
}

// One layer of stars on a jittered grid; returns brightness.
float starLayer(vec2 p, float density, float t)
{
    vec2 cell = floor(p);
    vec2 f = fract(p) - 0.5;
    float h = hash12(cell);
    if (h > density) return 0.0;
    vec2 off = vec2(hash12(cell + 7.1), hash12(cell + 3.7)) - 0.5;
    float d = length(f - off * 0.7);
    float tw = 0.6 + 0.4 * sin(t * (1.0 + 3.0 * h) + h * 40.0);
    return smoothstep(0.09, 0.0, d) * tw * (0.3 + 2.0 * hash12(cell + 1.3));
}

vec3 upright(vec2 uv)
{
    return vec3(uv.x, 1.0 - uv.y, 0.0);
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    // slow camera drift and a tiny tilt
    float ang = 0.05 * sin(t * 0.11) - 0.04;
    mat2 rot = mat2(cos(ang), -sin(ang), sin(ang), cos(ang));
    vec2 p = rot * uv + vec2(t * 0.006, 0.0);

    // rising horizon: the planet creeps up into view over the whole prelude
    float rise = smoothstep(0.0, 20.0, t);
    float R = 2.6;
    vec2 pc = vec2(0.15, -R - 0.62 + 0.42 * rise);
    float dPlanet = length(p - pc) - R;

    // sunrise: the sun sits behind the limb and climbs over it near the end
    vec2 sunDir = normalize(vec2(-0.12, 1.0));
    float sunUp = smoothstep(11.0, 18.5, t);
    vec2 sunPos = pc + sunDir * (R - 0.05 + 0.12 * sunUp);

    // space: stars and a tinted nebula
    vec3 col = vec3(0.0);
    float s = starLayer(p * 34.0, 0.35, t) * 0.6;
    s += starLayer(p * 70.0 + 11.0, 0.5, t * 1.3) * 0.4;
    s += starLayer(p * 140.0 + 23.0, 0.6, t * 1.7) * 0.25;
    col += vec3(0.85, 0.9, 1.0) * s;

    vec2 q = p * 1.6 + vec2(0.0, t * 0.01);
    vec2 w = vec2(fbm(q + vec2(1.7, 9.2)), fbm(q + vec2(8.3, 2.8)));
    float neb = fbm(q + 1.8 * w + t * 0.015);
    neb = smoothstep(0.35, 0.95, neb);
    // unit 1 only modulates the glow, so any picture reads as fine dust
    vec2 tuv = fract(p * 0.35 + 0.5 + 0.1 * w);
    float dust = dot(texture2D(iChannel1, upright(tuv).xy).rgb, vec3(0.3, 0.5, 0.2));
    vec3 nebCol = mix(vec3(0.10, 0.05, 0.22), vec3(0.55, 0.25, 0.45), w.x);
    nebCol = mix(nebCol, vec3(0.15, 0.35, 0.5), smoothstep(0.5, 0.8, w.y));
    nebCol *= 0.75 + 0.5 * dust;
    col += nebCol * neb * 0.85 * (0.4 + 0.6 * smoothstep(0.0, 8.0, t));
    // dust lanes cut through the glow
    col *= 1.0 - 0.5 * smoothstep(0.55, 0.8, fbm(q * 2.3 - w));

    // planet: dark disc, faint surface from unit 2, rim light towards the sun
    if (dPlanet < 0.0) {
        vec2 lp = (p - pc) / R;
        float z = sqrt(max(0.0, 1.0 - dot(lp, lp)));
        vec3 n = vec3(lp, z);
        vec2 suv = vec2(atan(n.x, n.z) * 0.3183 + t * 0.002, acos(clamp(n.y, -1.0, 1.0)) * 0.3183);
        vec3 surf = texture2D(iChannel2, upright(fract(suv)).xy).rgb;
        float rim = pow(clamp(1.0 + dPlanet * 9.0, 0.0, 1.0), 3.0);
        float facing = clamp(dot(normalize(lp), sunDir), 0.0, 1.0);
        vec3 pcol = surf * vec3(0.03, 0.035, 0.05) + vec3(0.006, 0.008, 0.014);
        pcol += vec3(1.0, 0.55, 0.3) * rim * pow(facing, 6.0) * (0.25 + 1.2 * sunUp);
        // the grazing light picks out relief near the lit limb
        float relief = dot(surf, vec3(0.333));
        pcol += vec3(1.0, 0.6, 0.35) * relief * pow(rim, 0.5) * pow(facing, 4.0) * 0.2 * (0.3 + sunUp);
        col = mix(col * 0.02, pcol, smoothstep(0.0, -0.004, dPlanet));
    }

    // atmosphere: a thin luminous shell just above the limb
    float shell = exp(-max(dPlanet, 0.0) * 60.0) * smoothstep(-0.02, 0.0, dPlanet);
    float towardSun = pow(clamp(dot(normalize(p - pc), sunDir), 0.0, 1.0), 8.0);
    vec3 atm = mix(vec3(0.15, 0.35, 0.9), vec3(1.0, 0.6, 0.3), towardSun);
    col += atm * shell * (0.25 + 1.6 * towardSun * (0.3 + sunUp));

    // the sun and its flare
    vec2 ds = p - sunPos;
    float ds2 = dot(ds, ds);
    float vis = smoothstep(-0.01, 0.04, length(sunPos - pc) - R + 0.02 * sunUp);
    float glow = 0.02 / (ds2 * 40.0 + 0.02);
    float core = exp(-ds2 * 4000.0);
    float streak = exp(-abs(ds.y) * 180.0) * exp(-abs(ds.x) * 2.5);
    float bloom = exp(-sqrt(ds2) * 5.0) * 0.35;
    vec3 sun = vec3(1.0, 0.85, 0.65) * (core * 4.0 + glow * 0.6 + bloom) + vec3(0.6, 0.75, 1.0) * streak * 0.7;
    col += sun * vis * sunUp;
    // ghosts along the line through the screen centre
    vec2 axis = -sunPos;
    for (int i = 1; i < 4; i++) {
        float fi = float(i);
        vec2 gp = sunPos + axis * (0.6 + 0.45 * fi);
        float gd = length(p - gp);
        float ring = smoothstep(0.05 * fi, 0.045 * fi, gd) * smoothstep(0.02 * fi, 0.045 * fi, gd);
        col += vec3(0.3, 0.5, 1.0) * ring * 0.05 * sunUp * sunUp * vis;
    }

    // grade: fade in, gentle vignette, grain
    float fade = smoothstep(0.0, 3.5, t) * (1.0 + 0.4 * smoothstep(18.5, 20.0, t));
    col *= fade;
    vec2 vuv = gl_FragCoord.xy / res;
    col *= 0.35 + 0.65 * pow(16.0 * vuv.x * vuv.y * (1.0 - vuv.x) * (1.0 - vuv.y), 0.25);
    col = 1.0 - exp(-col * 1.3);
    col = pow(col, vec3(0.9, 0.95, 1.0));
    col += (hash12(gl_FragCoord.xy + fract(t) * 97.0) - 0.5) * 0.015;
    gl_FragColor = vec4(clamp(col, 0.0, 1.0), 1.0);
}
