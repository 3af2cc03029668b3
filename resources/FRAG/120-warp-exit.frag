// Dropping out of the long journey: light streaks rush past and shrink back into stars, a flash
// fills the cockpit window, and the night view of the destination (channel 3) settles in with a
// fading colour split and a last shimmer of the warp field. Channel 1 is the hull around the
// window, channel 4 ripples the field, channel 6 tints the streaks and dirties the glass.

#ifdef GL_ES
precision mediump float;
#endif

#define PI 3.14159265

float hash11(float n)
{
    return fract(sin(n * 78.233) * 43758.5453);
}

// mirrored tiling, so that pictures repeat without seams
vec2 mirror(vec2 p)
{
    return abs(fract(p * 0.5) * 2.0 - 1.0);
}

vec3 arrival(vec2 tc)
{
    return texture2D(iChannel3, vec2(tc.x, 1.0 - tc.y)).rgb;
}

void main()
{
    float t = iGlobalTime;
    vec2 res = iResolution.xy;
    vec2 q = gl_FragCoord.xy / res;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float r = length(uv);
    float a = atan(uv.y, uv.x);

    // 0 .. 0.75 s warp, flash at 0.75 s, then the arrival
    float warp = 1.0 - smoothstep(0.35, 0.8, t);
    float flashT = t - 0.75;
    float flash = exp(-abs(flashT) * (flashT < 0.0 ? 18.0 : 5.0));

    // streaks: thin radial lines in angular bins, their length shrinking as the ship slows
    vec3 streaks = vec3(0.0);
    float bins = 220.0;
    for (int k = 0; k < 2; k++) {
        float fk = float(k);
        float ab = (a / (2.0 * PI) + 0.5) * bins + fk * 0.5;
        float id = floor(ab);
        float h = hash11(id + fk * 311.0);
        float w = abs(fract(ab) - 0.5);
        float speed = 1.6 + 2.5 * h;
        float head = fract(h * 7.13 + t * speed * (0.4 + warp));
        float len = mix(0.01, 0.55, warp) * (0.5 + h);
        float rr = head * 1.3;
        float seg = smoothstep(rr - len, rr, r) * smoothstep(rr + 0.01, rr, r);
        // width of the line in pixels, so it stays crisp at any resolution
        float wpx = w * (2.0 * PI * r / bins) * res.y;
        float line = smoothstep(1.2 + 1.5 * warp * r, 0.0, wpx);
        vec3 tint = mix(vec3(0.55, 0.75, 1.0), vec3(1.0, 0.85, 0.7), h);
        tint *= 0.7 + 0.6 * texture2D(iChannel6, vec2(h, 0.5 + fk * 0.2)).rgb;
        streaks += tint * seg * line * (0.6 + 0.8 * h) * step(0.35, h);
    }
    // the tunnel wall of the field, rippling with channel 4
    float rip = texture2D(iChannel4, mirror(vec2(a / PI * 3.0, 0.4 / (r + 0.05) - t * 2.0))).g;
    vec3 tunnel = vec3(0.2, 0.35, 0.9) * rip * smoothstep(0.05, 0.6, r) * warp * 0.6;

    // the arrival picture: zooms out slightly and its colour split fades
    float settle = smoothstep(0.7, 1.9, t);
    float zoom = mix(0.8, 0.97, settle);
    vec2 c = uv * zoom;
    c /= vec2(res.x / res.y, 1.0);
    // a radial shimmer that dies away
    c += normalize(uv + 1e-4) * sin(r * 40.0 - t * 20.0) * 0.006 * (1.0 - settle);
    vec2 tc = c + 0.5;
    float split = (1.0 - settle) * 0.03 + 0.0015;
    vec3 pic;
    pic.r = arrival(tc + uv * split).r;
    pic.g = arrival(tc).g;
    pic.b = arrival(tc - uv * split).b;
    float show = smoothstep(0.6, 0.9, t);

    vec3 col = mix(vec3(0.0, 0.005, 0.02), pic, show);
    col += streaks * (1.0 - show * 0.85) + tunnel;
    // a last few stars streak away over the picture
    col += streaks * show * 0.25 * (1.0 - settle);

    // flash with lens dirt and a horizontal anamorphic streak
    float dirt = texture2D(iChannel6, mirror(q * vec2(1.0, res.y / res.x) * 1.5)).r;
    vec3 fl = vec3(0.9, 0.95, 1.0) * flash * (1.4 + 0.6 * dirt);
    fl += vec3(0.5, 0.7, 1.0) * flash * exp(-abs(uv.y) * 40.0) * 1.5;
    col += fl;

    // the cockpit window frame, lit by the flash and the view
    vec2 wh = vec2(0.5 * res.x / res.y - 0.06, 0.44);
    vec2 wd = abs(uv) - wh + 0.06;
    float win = length(max(wd, 0.0)) + min(max(wd.x, wd.y), 0.0) - 0.06;
    float px = 1.0 / res.y;
    if (win > -px) {
        vec3 hull = texture2D(iChannel1, vec2(q.x, 1.0 - q.y)).rgb;
        hull *= 0.18 + 0.6 * flash + 0.1 * show;
        hull *= 0.5 + 0.5 * smoothstep(0.0, 0.03, win);
        col = mix(col, hull, smoothstep(-px, px, win));
        col += vec3(0.6, 0.7, 0.8) * exp(-abs(win) / (2.0 * px)) * (0.1 + 0.5 * flash);
    }

    col *= 0.4 + 0.6 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col = col / (1.0 + 0.15 * col);
    col *= smoothstep(0.0, 0.08, t);
    gl_FragColor = vec4(clamp(col, 0.0, 1.0), 1.0);
}
