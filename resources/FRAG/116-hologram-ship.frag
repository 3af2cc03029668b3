// The spaceship as a hologram: the wireframe being drawn in channel 1 is projected onto a
// turning plane above a projector grid, glowing cyan, revealed by a scanning band, flickering
// with channel 0 noise, framed by targeting brackets that lock on at the end.

#define PI 3.14159265

float lineTex(vec2 tc)
{
    if (tc.x < 0.0 || tc.x > 1.0 || tc.y < 0.0 || tc.y > 1.0) return 0.0;
    vec3 c = texture2D(iChannel1, vec2(tc.x, 1.0 - tc.y)).rgb;
    return max(c.r, max(c.g, c.b));
}

float noiseTex(vec2 p)
{
    return texture2D(iChannel0, p).r;
}

// corner brackets of a box of half size b, line width w
float brackets(vec2 p, vec2 b, float len, float w)
{
    vec2 a = abs(p);
    vec2 d = a - b;
    float h = step(abs(d.y), w) * step(b.x - len, a.x) * step(a.x, b.x + w);
    float v = step(abs(d.x), w) * step(b.y - len, a.y) * step(a.y, b.y + w);
    return max(h, v);
}

void main()
{
    float t = iGlobalTime;
    vec2 res = iResolution.xy;
    vec2 q = gl_FragCoord.xy / res;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float px = 1.0 / res.y;

    // the projection plane turns slowly about the vertical axis and tilts back a little
    float ang = 0.45 * sin(t * 0.55 - 0.6) * smoothstep(0.8, 3.0, t);
    float tilt = 0.18;
    vec3 ro = vec3(0.0, 0.0, -2.2);
    vec3 rd = normalize(vec3(uv, 2.2));
    vec3 nrm = normalize(vec3(sin(ang), sin(tilt), cos(ang)));
    float hitT = -dot(ro, nrm) / dot(rd, nrm);
    vec3 hp = ro + rd * hitT;
    vec3 tx = normalize(vec3(cos(ang), 0.0, -sin(ang)));
    vec3 ty = normalize(cross(nrm, tx));  // up the plane
    vec2 lp = vec2(dot(hp, tx), dot(hp, ty));
    float ratio = 1920.0 / 1080.0;
    float scale = 0.8;
    vec2 tc = vec2(lp.x / (ratio * scale) + 0.5, lp.y / scale + 0.5);

    // power-on: a bright line opens into the full picture
    float open = smoothstep(0.05, 0.7, t);
    float inOpen = step(abs(tc.y - 0.5), 0.5 * open + 0.002);

    // glow: the line itself plus two rings of samples around it
    float texel = 1.0 / 1080.0;
    float core = lineTex(tc);
    float nearA = 0.0;
    float farA = 0.0;
    for (int i = 0; i < 6; i++) {
        float a = float(i) * PI / 3.0 + 0.4;
        vec2 o = vec2(cos(a), sin(a));
        nearA += lineTex(tc + o * texel * 3.5);
        farA += lineTex(tc + o.yx * texel * 9.0);
    }
    nearA /= 6.0;
    farA /= 6.0;
    // thin bright strokes count fully; wide bright areas (a photo) are reduced to their edges
    float line = clamp(core * (1.0 - 0.8 * farA) + max(core - nearA, 0.0) * 1.5, 0.0, 1.2);
    float glow = (nearA + 0.6 * farA) / 1.6 * (1.0 - 0.75 * farA);
    core = line;

    // scanning band sweeps up; above it the drawing is still faint
    float scanY = fract(t * 0.28) * 1.4 - 0.2;
    float scanned = smoothstep(scanY + 0.02, scanY - 0.02, tc.y) * step(t, 3.6) + step(3.6, t);
    float band = exp(-abs(tc.y - scanY) * 60.0) * step(t, 3.6);

    // flicker: rows drop out now and then, driven by the noise picture
    float rowN = noiseTex(vec2(floor(tc.y * 120.0) / 120.0 * 0.37, t * 0.7));
    float flick = 0.82 + 0.18 * noiseTex(vec2(t * 3.1, 0.5)) - step(0.93, rowN) * 0.5;

    vec3 cyan = vec3(0.35, 0.95, 1.0);
    vec3 holo = cyan * (core * 1.1 + glow * 1.6) * (0.25 + 0.75 * scanned);
    holo += vec3(0.8, 1.0, 1.0) * band * (0.2 + core * 1.5);
    holo *= flick * inOpen;
    // horizontal interference lines across the image
    holo *= 0.8 + 0.2 * sin(lp.y * 520.0 + t * 12.0);

    // background: dark blue room, projector grid on the floor plane below
    vec3 col = mix(vec3(0.01, 0.02, 0.04), vec3(0.02, 0.06, 0.09), q.y);
    if (uv.y < -0.2) {
        float depth = 0.35 / (-uv.y - 0.12);
        vec2 g = vec2(uv.x * depth, depth + t * 0.15);
        vec2 gl = abs(fract(g * 2.0) - 0.5) / fwidth(g * 2.0);
        float grid = 1.0 - clamp(min(gl.x, gl.y), 0.0, 1.0);
        col += cyan * grid * 0.25 * exp(-depth * 0.25);
    }
    // projector cone of light from below
    float cone = exp(-abs(uv.x) * 4.0 / max(0.4 + uv.y, 0.05)) * smoothstep(0.6, -0.5, uv.y);
    col += cyan * cone * 0.06;

    // the plate the picture sits on: a faint tinted pane with a bright edge
    vec2 pe = abs(tc - 0.5);
    float pane = step(pe.x, 0.5) * step(pe.y, 0.5) * inOpen;
    float edge = exp(-min(0.5 - pe.x, 0.5 - pe.y) * 200.0) * pane;
    col += cyan * (pane * 0.035 + edge * 0.4) * flick;
    col += holo;

    // targeting brackets close in on the ship and lock at the end
    float lockT = smoothstep(3.8, 5.0, t);
    vec2 bsz = mix(vec2(0.85, 0.48), vec2(0.62, 0.32), lockT);
    float br = brackets(uv, bsz, 0.06, 1.2 * px);
    vec3 brCol = mix(cyan, vec3(1.0, 0.55, 0.2), step(5.0, t));
    col += brCol * br * smoothstep(0.5, 1.0, t) * (0.6 + 0.4 * step(0.5, fract(t * 4.0 + step(5.0, t))));
    // a lock ring pulse once the brackets have closed
    float ring = abs(length(uv) - (t - 5.0) * 0.9);
    col += vec3(1.0, 0.6, 0.25) * exp(-ring * 80.0) * step(5.0, t) * max(0.0, 1.0 - (t - 5.0));

    // grain, vignette, fade in
    col += (noiseTex(gl_FragCoord.xy / 256.0 + fract(t * 7.3)) - 0.5) * 0.03;
    col *= 0.35 + 0.65 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col *= smoothstep(0.0, 0.2, t);
    gl_FragColor = vec4(col, 1.0);
}
