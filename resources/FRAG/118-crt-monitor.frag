// A monitor aboard switches on: a dot, a line, then through settling static a status display:
// a live waveform, a turning gauge and bar graphs between warning banners cut from the picture
// of channel 3, on a curved tube with phosphor stripes, a rolling bar and a glass sheen, set in
// a console bezel with blinking status lamps. Channel 0 brushes the panel and jitters the picture.

float roundBox(vec2 p, vec2 b, float r)
{
    vec2 d = abs(p) - b + r;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0) - r;
}

vec3 banner(vec2 tc)
{
    return texture2D(iChannel3, vec2(fract(tc.x), 1.0 - tc.y)).rgb;
}

// the status display, in screen coordinates 0..1
vec3 picture(vec2 tc, float t)
{
    vec3 green = vec3(0.35, 1.0, 0.55);
    vec3 c = vec3(0.01, 0.03, 0.02);
    // warning banners at the top and bottom, scrolling
    float by = abs(tc.y - 0.5);
    if (by > 0.39) {
        float v = (by - 0.39) / 0.11;
        return banner(vec2(tc.x * 0.6 + t * 0.08 * sign(tc.y - 0.5), v * 0.25 + 0.35)) * 0.9;
    }
    // grid
    vec2 g = abs(fract(tc * vec2(20.0, 12.0)) - 0.5);
    c += green * 0.06 * step(0.46, max(g.x, g.y));
    // waveform across the left two thirds
    if (tc.x < 0.62) {
        float x = tc.x * 30.0;
        float w = 0.5 + 0.12 * sin(x * 1.3 + t * 4.0) + 0.06 * sin(x * 3.7 - t * 7.0) + 0.04 * sin(x * 9.1 + t * 2.0);
        float d = abs(tc.y - w);
        c += green * (smoothstep(0.008, 0.0, d) + exp(-d * 60.0) * 0.3);
    } else {
        // a gauge with a turning needle
        vec2 p = (tc - vec2(0.8, 0.62)) * vec2(1.6, 1.0);
        float r = length(p);
        float a = atan(p.x, p.y);
        float na = 1.2 * sin(t * 0.9) + 0.3 * sin(t * 3.1);
        float ring = smoothstep(0.006, 0.0, abs(r - 0.13)) * step(abs(a), 2.2);
        float ticks = step(0.8, fract(a * 3.0)) * step(0.11, r) * step(r, 0.13) * step(abs(a), 2.2);
        vec2 nd = vec2(sin(na), cos(na));
        float needle = smoothstep(0.006, 0.0, abs(p.x * nd.y - p.y * nd.x)) * step(0.0, dot(p, nd)) * step(r, 0.12);
        c += green * (ring + ticks * 0.7) + vec3(1.0, 0.6, 0.2) * needle;
        // bar graphs below it
        if (tc.y < 0.42) {
            float bx = floor((tc.x - 0.62) * 40.0);
            float h = 0.12 + 0.15 * (0.5 + 0.5 * sin(bx * 1.7 + t * (1.5 + 0.3 * bx)));
            float inBar = step(0.25, fract((tc.x - 0.62) * 40.0)) * step(tc.y, h) * step(0.12, tc.y);
            c += mix(green, vec3(1.0, 0.4, 0.15), step(0.36, h)) * inBar * 0.8;
        }
    }
    return c;
}

// snow: a fresh random value per pixel and frame
float staticNoise(vec2 p, float t)
{
    vec3 q = fract(vec3(floor(p).xyx + floor(t * 60.0) * vec3(0.13, 0.71, 0.37)) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

void main()
{
    float t = iGlobalTime;
    vec2 res = iResolution.xy;
    vec2 q = gl_FragCoord.xy / res;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float px = 1.0 / res.y;

    // console and bezel
    vec2 hs = vec2(0.74, 0.42);
    float dBezel = roundBox(uv, hs + 0.045, 0.06);
    float dScreen = roundBox(uv, hs, 0.05);
    vec3 col = vec3(0.03, 0.035, 0.04) + 0.03 * q.y;
    // brushed panel outside the bezel
    col += (texture2D(iChannel0, vec2(uv.x * 0.05, uv.y * 3.0)).r - 0.5) * 0.05;
    float bez = smoothstep(px, -px, dBezel);
    vec3 bezCol = vec3(0.1, 0.105, 0.115) * (0.8 + 0.4 * smoothstep(-0.05, 0.0, dBezel)) + 0.06 * (uv.y + 0.5) * 0.3;
    col = mix(col, bezCol, bez);
    col += vec3(0.25) * exp(-abs(dBezel) / (1.5 * px)) * 0.12;

    // status lamps below the screen
    for (int i = 0; i < 4; i++) {
        float fi = float(i);
        vec2 lp = uv - vec2(0.52 + fi * 0.045, -0.445);
        float on = step(0.45, fract(t * (0.7 + 0.37 * fi) + fi * 0.3));
        vec3 lc = i == 0 ? vec3(0.2, 1.0, 0.3) : (i == 3 ? vec3(1.0, 0.25, 0.1) : vec3(1.0, 0.7, 0.15));
        col += lc * (smoothstep(0.008, 0.005, length(lp)) * (0.15 + 0.85 * on) + exp(-length(lp) * 90.0) * 0.3 * on);
    }

    // the tube: barrel distortion of the screen coordinates
    vec2 s = uv / hs;
    s *= 1.0 + 0.06 * dot(s, s);
    vec2 tc = s * 0.5 + 0.5;

    // power-on: a dot widens into a line, the line opens into the screen
    float lineOpen = smoothstep(0.1, 0.35, t);
    float fullOpen = smoothstep(0.35, 0.75, t);
    float openX = mix(0.01, 1.0, lineOpen);
    float openY = mix(0.006, 1.0, fullOpen);
    float beam = step(abs(s.x), openX) * smoothstep(openY, openY * 0.7, abs(s.y));
    float settle = smoothstep(0.4, 1.6, t);

    // slow push in and drift over the picture
    vec2 ptc = tc;
    // horizontal hold wobbles while warming up
    ptc.x += (1.0 - settle) * 0.03 * sin(tc.y * 40.0 + t * 30.0) + (texture2D(iChannel0, vec2(t * 0.37, tc.y * 0.5)).g - 0.5) * 0.01;
    vec3 pic = picture(ptc, t);
    pic = pow(pic, vec3(1.1)) * 1.15;

    // static fades out as the tube warms
    float st = staticNoise(gl_FragCoord.xy * 0.5, t);
    vec3 scr = mix(vec3(st * 0.9), pic, settle * settle);
    scr += (st - 0.5) * 0.06;

    // rolling bar and scanlines
    float roll = fract(tc.y * 0.6 - t * 0.25);
    scr *= 0.9 + 0.1 * smoothstep(0.0, 0.15, roll) * smoothstep(0.3, 0.15, roll) + 0.05;
    float depth = 0.3 * smoothstep(500.0, 900.0, res.y);
    scr *= 1.0 - depth + depth * pow(sin(tc.y * 240.0 * 3.14159), 2.0);
    // phosphor stripes in red, green and blue
    float m = mod(gl_FragCoord.x, 3.0);
    vec3 mask = vec3(m < 1.0 ? 1.0 : 0.75, (m >= 1.0 && m < 2.0) ? 1.0 : 0.75, m >= 2.0 ? 1.0 : 0.75);
    scr *= mix(vec3(1.0), mask, smoothstep(500.0, 900.0, res.y));
    // the line of the switch-on moment is very bright
    scr += vec3(0.8, 0.9, 1.0) * (1.0 - fullOpen) * 1.5;
    scr *= beam;
    // dark tube corners and edge falloff
    float edge = smoothstep(1.0, 0.95, max(abs(s.x), abs(s.y)));
    scr *= edge * (0.55 + 0.45 * (1.0 - dot(s, s) * 0.3));

    float inScr = smoothstep(px, -px, dScreen);
    vec3 tube = vec3(0.015, 0.02, 0.02) + scr;
    // glass sheen: a soft diagonal reflection and a rim highlight
    float sheen = smoothstep(0.35, 0.0, abs(uv.x * 0.6 + uv.y - 0.28)) * 0.05;
    tube += vec3(0.7, 0.8, 0.9) * sheen + vec3(0.3) * exp(dScreen / (2.0 * px)) * 0.08;
    col = mix(col, tube, inScr);
    // glow of the screen onto the bezel
    col += vec3(0.35, 0.4, 0.45) * exp(-max(dScreen, 0.0) * 30.0) * (1.0 - inScr) * 0.15 * fullOpen;

    col *= 0.45 + 0.55 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.25);
    col *= smoothstep(0.0, 0.12, t);
    gl_FragColor = vec4(col, 1.0);
}
