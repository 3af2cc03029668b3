// Landing pad: looking straight down from the descending shuttle. The cobbled
// plaza and its marked pad grow below, guide lights chase toward the centre,
// the shuttle's shadow slides onto the pad and engine dust starts to blow.

#define PI  3.14159265
#define TAU 6.2831853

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

// value noise that wraps in x after `period` cells (for angular use)
float pnoise(vec2 p, float period)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float x0 = mod(i.x, period);
    float x1 = mod(i.x + 1.0, period);
    return mix(mix(hash12(vec2(x0, i.y)), hash12(vec2(x1, i.y)), f.x),
               mix(hash12(vec2(x0, i.y + 1.0)), hash12(vec2(x1, i.y + 1.0)), f.x), f.y);
}

float sdBox(vec2 p, vec2 b)
{
    vec2 d = abs(p) - b;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

// shuttle outline from above: fuselage and delta wing, nose toward +y
float shuttlePlan(vec2 p)
{
    float body = sdBox(p - vec2(0.0, 0.05), vec2(0.07, 0.42)) - 0.05;
    body = min(body, length((p - vec2(0.0, 0.47)) * vec2(1.0, 0.6)) - 0.08);
    vec2 w = vec2(abs(p.x), p.y + 0.15);
    float wing = max(max(w.y - 0.3 + w.x * 0.95, -w.y - 0.12), w.x - 0.4);
    return min(body, wing);
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;
    float px = 1.0 / res.y;

    // descent: altitude sets the ground scale; the craft yaws slowly into line
    float k = smoothstep(0.0, 6.0, t);
    float alt = mix(7.5, 2.5, k * (2.0 - k));
    float yaw = 0.6 * (1.0 - k) + 0.05 * sin(t * 0.8);
    vec2 sway = 0.12 * vec2(sin(t * 0.5), cos(t * 0.37)) * (1.0 - k);
    vec2 g = uv * alt * 0.9 + sway;
    g = mat2(cos(yaw), -sin(yaw), sin(yaw), cos(yaw)) * g;
    float pxw = px * alt * 0.9;
    float r = length(g);
    float a = atan(g.y, g.x);

    // cobbled plaza from the tile, darkened between the stones by its own tone
    vec3 cob = texture2D(iChannel3, g * 0.35).rgb;
    vec3 cob2 = texture2D(iChannel3, g * 0.35 * 0.23 + 0.5).rgb;
    vec3 ground = cob * (0.75 + 0.5 * dot(cob2, vec3(0.33)));
    ground *= 0.8 + 0.2 * vnoise(g * 0.7);

    // taxi strip leaving the pad toward the hangars
    float strip = sdBox(g - vec2(0.0, -4.0), vec2(0.55, 3.0));
    vec3 asphalt = vec3(0.16, 0.16, 0.17) * (0.8 + 0.3 * vnoise(g * 9.0));
    ground = mix(ground, asphalt, smoothstep(pxw, -pxw, strip));
    float centreLine = smoothstep(pxw * 1.5, 0.0, abs(g.x) - 0.02) * step(0.5, fract(g.y * 1.2)) * step(strip, 0.0);
    ground = mix(ground, vec3(0.95, 0.8, 0.2), centreLine);

    // pad: smooth concrete disc with painted rings and chevrons
    float padR = 1.25;
    float pad = smoothstep(padR + pxw, padR - pxw, r);
    vec3 concrete = mix(vec3(0.5, 0.5, 0.5), cob * 0.6 + 0.3, 0.25) * (0.85 + 0.15 * vnoise(g * 6.0));
    vec3 col = mix(ground, concrete, pad);
    float ring1 = smoothstep(pxw * 1.5, 0.0, abs(r - 1.12) - 0.035);
    float ring2 = smoothstep(pxw * 1.5, 0.0, abs(r - 0.62) - 0.018) * step(0.35, fract(a / TAU * 24.0));
    col = mix(col, vec3(0.95, 0.75, 0.1), ring1);
    col = mix(col, vec3(0.92), ring2);
    // central mark: a bold H in a square
    vec2 hq = abs(g);
    float hMark = min(max(abs(hq.x - 0.2) - 0.05, hq.y - 0.32), max(hq.x - 0.2, hq.y - 0.045));
    col = mix(col, vec3(0.95), smoothstep(pxw, -pxw, hMark));
    // wear and scorch marks from earlier landings
    float scorch = smoothstep(0.9, 0.1, r) * (0.5 + 0.5 * vnoise(g * 3.0 + 7.0));
    col *= 1.0 - 0.45 * scorch * pad;

    // guide lights round the rim, chasing inward along the taxi strip
    float lightR = 1.3;
    float na = 32.0;
    float ai = floor(a / TAU * na + 0.5);
    vec2 lp = vec2(cos(ai / na * TAU), sin(ai / na * TAU)) * lightR;
    float ld = length(g - lp);
    float chase = fract(ai / 8.0 - t * 1.2);
    float lOn = smoothstep(0.7, 1.0, chase) * 1.5 + 0.35;
    vec3 lightCol = mix(vec3(0.2, 0.6, 1.0), vec3(1.0, 0.9, 0.5), step(0.5, fract(ai * 0.5)));
    col = mix(col, vec3(0.05), smoothstep(0.05 + pxw, 0.05, ld));
    col += lightCol * (smoothstep(0.04, 0.0, ld) * 2.0 + 0.002 / (ld * ld + 0.002) * 0.3) * lOn;
    // strip edge lights running toward the pad
    vec2 sl = vec2(abs(g.x) - 0.65, fract(g.y * 1.0) - 0.5);
    float sld = length(sl) ;
    float run = fract(-g.y * 0.25 - t * 1.5);
    float sOn = smoothstep(0.8, 1.0, run) * step(g.y, -1.2) * step(-7.0, g.y);
    col += vec3(1.0, 0.25, 0.1) * (smoothstep(0.04, 0.0, sld) * 2.0 + 0.002 / (sld * sld + 0.002) * 0.25) * (0.2 + sOn) * step(g.y, -1.2);

    // the shuttle's shadow, cast by a low sun, slides onto the pad
    vec2 sunOff = vec2(0.55, 0.35) * (alt - 1.0) * 0.35;
    vec2 sp = (g - sunOff) / 1.15;
    sp = mat2(cos(-yaw * 0.3), -sin(-yaw * 0.3), sin(-yaw * 0.3), cos(-yaw * 0.3)) * sp;
    float sh = shuttlePlan(sp);
    float softness = 0.01 + 0.012 * alt;
    col *= 1.0 - 0.6 * smoothstep(softness, -softness, sh);

    // engine light pooling under the craft, stronger as it sinks
    float pool = exp(-r * r * 1.2) * smoothstep(1.0, 5.0, t);
    col += vec3(1.0, 0.55, 0.25) * pool * 0.4;

    // dust blown outward from under the engines
    float dustAmt = smoothstep(2.5, 6.0, t);
    float ang = a / TAU * 40.0;
    float streaks = pnoise(vec2(ang, r * 2.0 - t * 3.0), 40.0) * pnoise(vec2(ang * 0.5, r - t * 1.5), 20.0);
    float dust = streaks * smoothstep(0.2, 0.8, r) * exp(-r * 0.5) * dustAmt;
    col = mix(col, vec3(0.85, 0.75, 0.6), clamp(dust * 2.2, 0.0, 0.85));

    // grade, vignette, fade in
    col = pow(col, vec3(1.05));
    col *= 1.0 - 0.5 * dot(uv, uv);
    col *= smoothstep(0.0, 0.7, t);
    col += (hash12(gl_FragCoord.xy + t) - 0.5) / 255.0;

    gl_FragColor = vec4(col, 1.0);
}
