// Red alert: the tactical display seen through a monitor feed (channel 3), swept by a turning
// red beacon and a pulsing klaxon strobe, with hazard-striped bars, a flashing warning sign and
// signal tearing that grows the longer the alarm runs; channel 1 adds row interference.

#ifdef GL_ES
precision mediump float;
#endif

#define PI 3.14159265

float hash12(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

// mirrored tiling, so that pictures repeat without seams
vec2 mirror(vec2 p)
{
    return abs(fract(p * 0.5) * 2.0 - 1.0);
}

// signed distance to an upright equilateral triangle of half-width r
float triangleDist(vec2 p, float r)
{
    const float k = 1.7320508;
    p.x = abs(p.x) - r;
    p.y = p.y + r / k;
    if (p.x + k * p.y > 0.0) p = vec2(p.x - k * p.y, -k * p.x - p.y) / 2.0;
    p.x -= clamp(p.x, -2.0 * r, 0.0);
    return -length(p) * sign(p.y);
}

float boxDist(vec2 p, vec2 b)
{
    vec2 d = abs(p) - b;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

vec3 picture(vec2 tc)
{
    return texture2D(iChannel3, vec2(tc.x, 1.0 - tc.y)).rgb;
}

void main()
{
    float t = iGlobalTime;
    vec2 res = iResolution.xy;
    vec2 q = gl_FragCoord.xy / res;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float px = 1.0 / res.y;

    float build = smoothstep(0.0, 2.5, t);
    // klaxon rhythm: a sharp rise, slow decay, about 1.3 pulses per second
    float ph = fract(t * 1.3);
    float klax = exp(-ph * 5.0) * smoothstep(0.0, 0.03, ph);

    // tearing: rows of the feed jump sideways, more often as the alarm goes on
    float row = floor(q.y * 48.0);
    float tearSeed = hash12(vec2(row, floor(t * 14.0)));
    float tear = step(1.0 - (0.06 + 0.18 * build) * (0.4 + klax), tearSeed);
    vec2 noiseTc = vec2(0.5 + 0.1 * sin(t), q.y * 0.7 + t * 0.13);
    // interference: the rows of channel 1 push the feed sideways
    float wob = dot(texture2D(iChannel1, mirror(noiseTc)).rgb, vec3(0.33)) - 0.5;
    vec2 tc = q;
    tc.x += tear * (tearSeed - 0.5) * 0.12 + wob * 0.008;
    tc = (tc - 0.5) * (0.96 - 0.02 * klax) + 0.5;

    // the feed, split in colour a little, graded towards red and darkened
    vec3 feed;
    feed.r = picture(tc + vec2(0.003 + 0.01 * tear, 0.0)).r;
    feed.g = picture(tc).g;
    feed.b = picture(tc - vec2(0.003 + 0.01 * tear, 0.0)).b;
    float lum = dot(feed, vec3(0.299, 0.587, 0.114));
    vec3 col = mix(vec3(lum), feed, 0.35) * 0.85;

    // turning beacon: a bright beam from above the top edge that sweeps round
    vec2 bp = uv - vec2(0.0, 0.62);
    float ba = atan(bp.x, -bp.y);
    float sweep = t * 3.4;
    float beam = pow(max(0.0, cos(ba * 1.6 - sin(sweep) * 1.5)), 6.0);
    float beam2 = pow(max(0.0, cos(ba * 1.6 - sin(sweep + PI) * 1.5)), 6.0) * 0.5;
    float fall = 1.0 / (1.0 + dot(bp, bp) * 1.5);
    vec3 red = vec3(1.0, 0.08, 0.03);
    col *= vec3(0.55, 0.25, 0.22) + red * (beam + beam2) * fall * 2.4 + red * klax * 0.9;
    col += red * (beam + beam2) * fall * 0.08 * (0.5 + 0.5 * texture2D(iChannel6, mirror(q * 2.0 + t * 0.02)).g);
    col += vec3(0.5, 0.02, 0.0) * klax * 0.18;

    // hazard bars at the top and bottom, their stripes running outwards
    float barH = 0.075;
    float edgeY = 0.5 - abs(uv.y);
    if (edgeY < barH) {
        float s = (abs(uv.x) + sign(uv.y) * uv.y) * 9.0 - t * 1.5;
        float stripe = smoothstep(-0.04, 0.04, sin(s * PI) );
        vec3 hz = mix(vec3(0.05, 0.02, 0.02), vec3(1.0, 0.72, 0.05), stripe);
        hz *= 0.55 + 0.45 * klax + 0.2 * build;
        float inner = smoothstep(barH, barH - 2.0 * px, edgeY);
        col = mix(col, hz, inner);
        col += vec3(1.0, 0.3, 0.1) * exp(-abs(edgeY - barH) / (3.0 * px)) * 0.6;
    }

    // warning sign in the middle: flashes with the klaxon, faster once the alarm has built up
    float flash = mix(klax, step(0.5, fract(t * 2.6)), smoothstep(1.5, 4.0, t) * 0.6);
    vec2 sp = uv * (1.0 + 0.05 * klax);
    float tri = triangleDist(sp - vec2(0.0, 0.015), 0.17);
    float triR = abs(tri + 0.012) - 0.012;
    float mark = min(boxDist(sp - vec2(0.0, 0.035), vec2(0.013, 0.06)), length(sp - vec2(0.0, -0.06)) - 0.016);
    float aa = 1.5 * px;
    vec3 signCol = vec3(1.0, 0.18, 0.06) * (0.35 + 1.1 * flash);
    float fill = smoothstep(aa, -aa, tri) * (1.0 - smoothstep(aa, -aa, mark));
    col = mix(col, col * 0.35 + signCol * 0.25, fill * build);
    col = mix(col, signCol * 1.2, smoothstep(aa, -aa, triR) * build);
    col = mix(col, signCol * 1.3, smoothstep(aa, -aa, mark) * build);
    col += vec3(1.0, 0.2, 0.05) * exp(-max(triR, 0.0) * 40.0) * 0.25 * flash * build;
    // a ring of light runs out from the sign with every pulse
    float ring = abs(length(uv * vec2(1.0, 1.15)) - (0.2 + ph * 0.9));
    col += red * exp(-ring * 60.0) * (1.0 - ph) * 0.35 * build;

    // scan lines and grain of the feed, then vignette and the short fade in
    col *= 0.85 + 0.15 * sin(gl_FragCoord.y * PI * 0.5);
    col += (hash12(gl_FragCoord.xy + floor(t * 30.0) * 17.0) - 0.5) * 0.06;
    col *= 0.3 + 0.7 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.35);
    col *= smoothstep(0.0, 0.15, t);
    float edgeGlow = texture2D(iChannel4, q * 0.5).b;
    col += vec3(0.25, 0.0, 0.0) * klax * (1.0 - smoothstep(0.0, 0.55, length(q - 0.5) * (0.9 + 0.2 * edgeGlow)));
    gl_FragColor = vec4(clamp(col, 0.0, 1.0), 1.0);
}
