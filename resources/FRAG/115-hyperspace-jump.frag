// The jump: the view outside (channel 1) holds while the drive spools up, then stretches into
// radial streaks, folds into a tunnel of its own colours that the ship races through, and at
// the end the tunnel collapses into a point of light, a flash, and quiet darkness.

#define PI 3.14159265

float hash11(float n)
{
    return fract(sin(n * 45.164) * 43758.5453);
}

vec2 mirror(vec2 p)
{
    return abs(fract(p * 0.5) * 2.0 - 1.0);
}

vec3 view(vec2 tc)
{
    return texture2D(iChannel1, vec2(tc.x, 1.0 - tc.y)).rgb;
}

void main()
{
    float t = iGlobalTime;
    vec2 res = iResolution.xy;
    vec2 q = gl_FragCoord.xy / res;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float ratio = res.x / res.y;
    float r = length(uv);
    float a = atan(uv.y, uv.x);

    float spool = smoothstep(0.5, 3.0, t);
    float stretch = smoothstep(2.2, 4.6, t);
    float tunnelIn = smoothstep(3.8, 5.2, t);
    float collapse = smoothstep(9.0, 10.1, t);
    float flashT = t - 10.1;

    // phase 1 and 2: the picture, zooming in and smeared outwards along the radius
    vec3 pic = vec3(0.0);
    float zoom = 1.0 - 0.08 * spool - 0.25 * stretch;
    float smear = stretch * 0.35;
    for (int i = 0; i < 8; i++) {
        float k = float(i) / 7.0;
        vec2 p = uv * zoom * (1.0 - smear * k);
        vec2 tc = p / vec2(ratio, 1.0) + 0.5;
        pic += view(tc);
    }
    pic /= 8.0;
    // bright streaks grow out of the stars of the picture
    float bins = 260.0;
    float ab = (a / (2.0 * PI) + 0.5) * bins;
    float sid = floor(ab);
    float sh = hash11(sid);
    float head = fract(sh * 5.3 + t * (0.3 + 1.5 * stretch + 1.5 * tunnelIn) * (0.6 + sh));
    float seg = smoothstep(head * 1.2 - 0.05 - 0.5 * stretch, head * 1.2, r) * smoothstep(head * 1.2 + 0.01, head * 1.2, r);
    float wpx = abs(fract(ab) - 0.5) * (2.0 * PI * r / bins) * res.y;
    vec3 streak = vec3(0.7, 0.85, 1.0) * seg * smoothstep(1.5, 0.0, wpx) * step(0.6, sh) * stretch;

    // the drive's glow in the middle of the view
    vec3 core = vec3(0.6, 0.8, 1.0) * spool * 0.02 / (r * r + 0.01) * (1.0 - tunnelIn * 0.5);
    vec3 col = pic * (1.0 - tunnelIn) + streak * (1.0 - tunnelIn * 0.7) + core;

    // phase 3: a tunnel whose walls carry the colours of the picture, racing towards the viewer
    if (tunnelIn > 0.0) {
        float twist = t * 0.35;
        float depth = 0.35 / (r + 0.02);
        float run = t * 3.5 + t * t * 0.15;
        vec2 wt = vec2(a / PI + twist + 0.15 * sin(depth * 0.7), depth - run);
        vec3 wallC = view(mirror(wt * vec2(1.0, 0.25)));
        // energy bands running along the tunnel
        float band = pow(0.5 + 0.5 * sin(wt.y * 6.0 + sin(wt.x * PI * 3.0) * 1.5), 6.0);
        float rib = pow(0.5 + 0.5 * sin(a * 12.0 + depth * 2.0 - t * 6.0), 16.0);
        vec3 tun = wallC * (0.45 + 0.7 * band) + vec3(0.35, 0.55, 1.0) * band * 0.5 + vec3(0.8, 0.9, 1.0) * rib * 0.1;
        tun += streak * 1.5;
        tun *= smoothstep(0.0, 0.25, r) * (1.0 + 0.5 * smoothstep(0.4, 1.2, r));
        // the far end of the tunnel glows
        tun += vec3(0.7, 0.85, 1.0) * 0.012 / (r * r + 0.004);
        // at the end the walls shrink into the centre
        float radius = (1.0 - collapse) * 1.1;
        float keep = smoothstep(radius, radius - 0.15, r);
        tun *= mix(1.0, keep, collapse);
        col = mix(col, tun, tunnelIn);
    }

    // flash at the collapse, then darkness with a fading after-glow
    float flash = step(0.0, flashT) * exp(-max(flashT, 0.0) * 3.5);
    col += vec3(0.9, 0.95, 1.0) * flash * (1.5 + 1.0 * exp(-r * 3.0));
    col += vec3(0.7, 0.85, 1.0) * exp(-abs(uv.y) * 60.0) * flash * 1.5;
    col *= 1.0 - smoothstep(10.1, 10.8, t) * (1.0 - flash);

    col = col / (1.0 + 0.2 * col);
    col *= 0.35 + 0.65 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col *= smoothstep(0.0, 0.6, t);
    gl_FragColor = vec4(clamp(col, 0.0, 1.0), 1.0);
}
