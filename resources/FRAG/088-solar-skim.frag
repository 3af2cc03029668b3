// Solar skim: the ship races low over the boiling surface of a star. Granules
// churn below, prominence loops arch along the horizon, and at the end a
// flare tears loose in a blinding burst. A faint scratched-visor reflection
// catches the glare.

#define PI 3.14159265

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
    return mix(mix(hash12(i), hash12(i + vec2(1.0, 0.0)), f.x),
               mix(hash12(i + vec2(0.0, 1.0)), hash12(i + vec2(1.0, 1.0)), f.x), f.y);
}

// star colour from temperature 0 (cool, deep red) to 1 (white hot)
vec3 heat(float x)
{
    vec3 c = mix(vec3(0.35, 0.03, 0.0), vec3(1.0, 0.35, 0.02), smoothstep(0.0, 0.45, x));
    c = mix(c, vec3(1.0, 0.78, 0.3), smoothstep(0.4, 0.75, x));
    return mix(c, vec3(1.0, 0.97, 0.85), smoothstep(0.75, 1.0, x));
}

// one prominence loop standing on the horizon at x0, of width w and height h
float loopArc(vec2 p, float x0, float w, float h, float t, float seed)
{
    vec2 q = vec2((p.x - x0) / w, p.y / h);
    // the arc: a half ellipse, its thickness breathing along its length
    float r = length(q);
    float a = atan(q.y, q.x);
    float thick = 0.08 + 0.05 * vnoise(vec2(a * 4.0 + seed, t * 0.8));
    float arc = exp(-pow((r - 1.0) / thick, 2.0)) * step(0.0, q.y);
    // plasma knots sliding down both legs
    float knots = 0.8 + 0.2 * sin(a * 9.0 + t * 3.0 * (seed > 0.5 ? 1.0 : -1.0));
    return arc * knots;
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;
    float px = 1.0 / res.y;

    float flareT = 10.5;
    float flare = smoothstep(flareT - 0.6, flareT, t) * exp(-max(t - flareT, 0.0) * 1.2);

    // low skim: the horizon sits just above centre, with a slight bank
    float bank = 0.06 * sin(t * 0.4);
    vec2 q = mat2(cos(bank), -sin(bank), sin(bank), cos(bank)) * uv;
    float horizon = 0.08;
    vec3 col = vec3(0.0);

    if (q.y < horizon)
    {
        // the photosphere as a plane rushing beneath the ship
        float dy = horizon - q.y;
        float z = 0.35 / dy;
        vec2 g = vec2(q.x * z, z + t * 2.2);
        // granules: cell noise from the tile's third channel, two scales
        float cells = texture2D(iChannel0, g * 1.2).b;
        float cells2 = texture2D(iChannel0, g * 0.31 + 0.37).b;
        float churn = texture2D(iChannel0, g * 0.4 + vec2(t * 0.05, 0.0)).r;
        // bright cell centres, dark lanes between them
        float temp = 0.2 + 0.65 * (1.0 - cells) * (0.6 + 0.4 * churn) + 0.2 * (1.0 - cells2);
        // sunspots drifting past now and then
        float spot = smoothstep(0.74, 0.8, texture2D(iChannel0, g * 0.03 + vec2(0.1, 0.6)).r);
        temp -= spot * 0.5;
        // farther away, detail fades into a hot haze (limb brightening by the low angle)
        float far = smoothstep(1.5, 12.0, z);
        temp = mix(temp, 0.75, far);
        col = heat(clamp(temp, 0.0, 1.0)) * (1.2 + 0.6 * far);
        // the flare lights the surface
        col += vec3(1.0, 0.9, 0.7) * flare * 0.6 * exp(-abs(q.x - 0.25) * 2.0);
    }
    else
    {
        // corona above the limb
        float h = q.y - horizon;
        float rays = 0.6 + 0.4 * vnoise(vec2(q.x * 6.0 + t * 0.05, 0.0)) * vnoise(vec2(q.x * 17.0 - t * 0.1, 3.0));
        col = vec3(1.0, 0.5, 0.15) * exp(-h * 9.0) * 0.8 * rays;
        col += vec3(1.0, 0.75, 0.45) * exp(-h * 35.0) * 0.8;
        col += vec3(0.25, 0.08, 0.03) * exp(-h * 2.0);
        // spicules: a fringe of short jets all along the limb
        float sp = vnoise(vec2(q.x * 60.0, t * 0.5));
        col += vec3(1.0, 0.55, 0.2) * smoothstep(0.5, 1.0, sp) * exp(-h * (30.0 + 40.0 * (1.0 - sp))) * 0.8;

        // prominence loops drifting along the horizon
        vec2 lp = vec2(q.x + t * 0.05, h);
        float loops = 0.0;
        loops += loopArc(lp, 0.25, 0.22, 0.18, t, 0.2);
        loops += loopArc(lp, -0.55, 0.14, 0.11, t, 0.8) * 0.8;
        loops += loopArc(lp, 0.95, 0.3, 0.24, t, 0.4) * 0.9;
        loops += loopArc(lp, -1.2, 0.18, 0.2, t, 0.6);
        // the eruption: a loop that swells and breaks away at the end
        float grow = smoothstep(6.0, flareT, t);
        loops += loopArc(vec2(q.x, h), 0.25, 0.1 + 0.35 * grow, 0.08 + 0.5 * grow, t, 0.9) * (0.4 + 1.6 * grow);
        col += heat(0.7) * loops * 0.8 * (1.0 + flare);

        // a dark starry sky far above
        vec2 sc = floor(q * 80.0);
        float sd = length(fract(q * 80.0) - 0.5);
        col += vec3(0.8) * step(0.985, hash12(sc)) * smoothstep(0.25, 0.05, sd) * smoothstep(0.15, 0.4, h) * 0.6;
    }

    // heat shimmer band right along the horizon
    col *= 1.0 + 0.15 * sin(q.x * 90.0 + t * 9.0) * exp(-abs(q.y - horizon) * 40.0);

    // flare burst: a white flash with radial streaks from the eruption site
    vec2 fp = q - vec2(0.25, horizon + 0.05);
    float fr = length(fp);
    float streaks = 0.5 + 0.5 * vnoise(vec2(atan(fp.y, fp.x) * 12.0, t));
    col += vec3(1.0, 0.92, 0.8) * flare * (0.03 / (fr + 0.03)) * (0.6 + 0.8 * streaks);
    col += vec3(1.0, 0.95, 0.9) * flare * flare * 0.8;

    // scratched visor: the picture's fine detail shows only where the glare hits
    vec3 visor = texture2D(iChannel2, gl_FragCoord.xy / res * 1.5).rgb;
    float scratches = smoothstep(0.55, 0.9, dot(visor, vec3(0.33)));
    float glare = exp(-abs(q.y - horizon) * 4.0) + flare * 2.0;
    col += vec3(1.0, 0.8, 0.6) * scratches * glare * 0.04;

    // grade, vignette, fade in
    col = 1.0 - exp(-col * 1.3);
    col = pow(col, vec3(0.95, 1.0, 1.1));
    col *= 1.0 - 0.5 * dot(uv, uv);
    col *= smoothstep(0.0, 1.5, t);
    col += (hash12(gl_FragCoord.xy + t) - 0.5) / 255.0;

    gl_FragColor = vec4(col, 1.0);
}
