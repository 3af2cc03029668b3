// 8-bit interlude: the ship computer boots a home-computer screen, loads with striped borders,
// then plays an old-school demo: raster bars, a dithered picture in the sixteen-colour palette,
// bouncing sprites and a waving pixel-font scroller, and switches off like a tube at the end.

const vec3 PAL[16] = vec3[16](
    vec3(0.000, 0.000, 0.000), vec3(1.000, 1.000, 1.000), vec3(0.408, 0.216, 0.169),
    vec3(0.439, 0.643, 0.698), vec3(0.435, 0.239, 0.525), vec3(0.345, 0.553, 0.263),
    vec3(0.208, 0.157, 0.475), vec3(0.722, 0.780, 0.435), vec3(0.435, 0.310, 0.145),
    vec3(0.263, 0.224, 0.000), vec3(0.604, 0.404, 0.349), vec3(0.267, 0.267, 0.267),
    vec3(0.424, 0.424, 0.424), vec3(0.604, 0.824, 0.518), vec3(0.424, 0.369, 0.710),
    vec3(0.584, 0.584, 0.584));

// 5x7 glyphs, one bit per pixel, rows 0-3 in GA and rows 4-6 in GB
const float GA[43] = float[43](0., 1033774., 509487., 34350., 574759., 492607., 492607., 951854.,
    1033777., 135310., 270620., 103729., 33825., 710513., 708145., 575022., 509487., 575022.,
    509487., 459838., 135327., 575025., 575025., 706097., 141873., 141873., 139807., 714286.,
    135364., 279086., 266527., 305544., 539711., 492620., 139807., 476718., 1001006., 0., 135300.,
    1015808., 480384., 6336., 0.);
const float GB[43] = float[43](0., 17969., 15921., 14881., 7473., 31777., 1057., 31281., 17969.,
    14468., 6440., 17701., 31777., 17969., 17977., 14897., 1057., 22837., 17701., 15888., 4228.,
    14897., 4433., 10933., 17962., 4228., 31778., 14899., 14468., 31812., 14896., 8479., 14896.,
    14897., 2114., 14897., 6416., 6336., 4100., 0., 149., 198., 2182.);
const float L1[32] = float[32](40., 40., 40., 40., 0., 20., 1., 18., 14., 22., 1., 12., 5., 0.,
    15., 14., 2., 15., 1., 18., 4., 0., 2., 1., 19., 9., 3., 0., 40., 40., 40., 40.);
const float L2[33] = float[33](33., 31., 11., 0., 19., 8., 9., 16., 0., 13., 5., 13., 15., 18.,
    25., 0., 0., 30., 35., 27., 27., 27., 0., 2., 25., 20., 5., 19., 0., 6., 18., 5., 5.);
const float L3[6] = float[6](18., 5., 1., 4., 25., 37.);
const float L4[3] = float[3](18., 21., 14.);
const float MSG[94] = float[94](20., 1., 18., 14., 22., 1., 12., 5., 0., 33., 31., 0., 37., 37.,
    37., 0., 8., 5., 12., 12., 15., 0., 3., 18., 5., 23., 38., 0., 37., 37., 37., 0., 20., 8., 5.,
    0., 19., 8., 9., 16., 0., 3., 15., 13., 16., 21., 20., 5., 18., 0., 16., 12., 1., 25., 19.,
    0., 1., 0., 20., 21., 14., 5., 0., 37., 37., 37., 0., 7., 18., 5., 5., 20., 9., 14., 7., 19.,
    0., 20., 15., 0., 1., 12., 12., 0., 4., 5., 3., 11., 19., 0., 37., 37., 37., 0.);

// one pixel of glyph g; c is the pixel inside the 8x8 cell, y counted downwards
float glyph(float g, vec2 c)
{
    float col = c.x - 1.0;
    float row = c.y;
    if (col < 0.0 || col > 4.0 || row > 6.0) return 0.0;
    int gi = int(g + 0.5);
    float v = row < 4.0 ? GA[gi] : GB[gi];
    float k = row < 4.0 ? row * 5.0 + col : (row - 4.0) * 5.0 + col;
    return mod(floor(v / exp2(k)), 2.0);
}

// heavier letters: each lit pixel also lights its right neighbour
float glyphBold(float g, vec2 c)
{
    return max(glyph(g, c), glyph(g, c - vec2(1.0, 0.0)));
}

float bayer2(vec2 p)
{
    return mod(2.0 * p.x + 3.0 * p.y, 4.0);
}

// ordered dither threshold in [0, 1)
float bayer4(vec2 p)
{
    vec2 a = mod(p, 2.0);
    vec2 b = mod(floor(p * 0.5), 2.0);
    return (4.0 * bayer2(a) + bayer2(b) + 0.5) / 16.0;
}

// nearest palette entry to a colour
vec3 quantize(vec3 c)
{
    vec3 best = PAL[0];
    float bd = 10.0;
    for (int i = 0; i < 16; i++) {
        vec3 d = (c - PAL[i]) * vec3(0.9, 1.2, 0.7);
        float e = dot(d, d);
        if (e < bd) { bd = e; best = PAL[i]; }
    }
    return best;
}

// colour of a raster bar: a symmetric ramp across its lines
vec3 barColour(float k, float y)
{
    float m = floor(abs(y) * 0.5);
    if (k < 0.5) {
        if (m < 1.0) return PAL[1]; if (m < 2.0) return PAL[7]; if (m < 3.0) return PAL[10];
        if (m < 4.0) return PAL[8]; return PAL[2];
    }
    if (k < 1.5) {
        if (m < 1.0) return PAL[1]; if (m < 2.0) return PAL[3]; if (m < 3.0) return PAL[14];
        if (m < 4.0) return PAL[4]; return PAL[6];
    }
    if (m < 1.0) return PAL[1]; if (m < 2.0) return PAL[13]; if (m < 3.0) return PAL[5];
    if (m < 4.0) return PAL[12]; return PAL[11];
}

float hash11(float n)
{
    return fract(sin(n * 91.3458) * 47453.5453);
}

void main()
{
    float t = iGlobalTime;
    vec2 res = iResolution.xy;

    // tube: slight barrel bend and switch-off squeeze at the end
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    uv *= 1.0 + 0.045 * dot(uv, uv);
    float off = clamp((t - 11.25) / 0.45, 0.0, 1.0);
    float sqY = mix(1.0, 0.004, smoothstep(0.0, 0.55, off));
    float sqX = mix(1.0, 0.002, smoothstep(0.5, 1.0, off));
    uv.y /= sqY;
    uv.x /= sqX;

    // virtual pixels: 272 lines fill the height; the 320x200 screen sits in the middle
    vec2 v = uv * 272.0;
    vec2 s = vec2(v.x + 160.0, 100.0 - v.y);
    vec2 sp = floor(s);
    bool inScreen = s.x >= 0.0 && s.x < 320.0 && s.y >= 0.0 && s.y < 200.0;

    vec3 border = PAL[14];
    vec3 bg = PAL[6];
    vec3 col;

    // loading stripes in the border after RUN
    float loading = step(2.3, t) * step(t, 3.3);
    if (loading > 0.5) {
        float line = floor(s.y / 3.0) + floor(t * 40.0) * 7.0;
        float h = hash11(floor(line / (2.0 + 6.0 * hash11(floor(t * 12.0)))));
        border = h > 0.5 ? PAL[2 + int(mod(floor(t * 9.0), 3.0))] : PAL[3];
    }

    if (inScreen) {
        col = bg;
        if (t < 3.3) {
            // boot screen: banner, memory line, READY. and a typed RUN with a blinking cursor
            vec2 cc = floor(sp / 8.0);
            vec2 cp = sp - cc * 8.0;
            float g = 0.0;
            if (cc.y == 1.0 && cc.x >= 4.0 && cc.x < 36.0) g = L1[int(cc.x - 4.0)];
            if (cc.y == 3.0 && cc.x >= 3.0 && cc.x < 36.0) g = L2[int(cc.x - 3.0)];
            if (cc.y == 5.0 && cc.x < 6.0) g = L3[int(cc.x)];
            float typed = floor(clamp((t - 1.1) * 7.0, 0.0, 3.0));
            if (cc.y == 6.0 && cc.x < typed) g = L4[int(cc.x)];
            float on = glyphBold(g, cp);
            // cursor: a full cell, blinking, after the typed letters then on the next line
            vec2 cur = t < 1.9 ? vec2(typed, 6.0) : vec2(0.0, 7.0);
            if (cc == cur && fract(t * 1.9) < 0.5 && t < 2.3) on = 1.0;
            col = mix(bg, PAL[14], on);
        } else {
            float dt = t - 3.3;
            // raster bars sweeping over the background
            for (int k = 0; k < 3; k++) {
                float fk = float(k);
                float y = 100.0 + 78.0 * sin(dt * 1.7 + fk * 2.1) * cos(dt * 0.6 + fk);
                float d = sp.y - floor(y);
                if (abs(d) < 10.0) col = barColour(fk, d);
            }
            // picture: fat pixels, dithered into the palette, revealed line by line; where the
            // picture is transparent the bars stay visible behind it
            vec2 pr = sp - vec2(16.0, 8.0 + floor(6.0 * sin(dt * 1.3)));
            if (pr.x >= 0.0 && pr.x < 288.0 && pr.y >= 0.0 && pr.y < 144.0 && pr.y < dt * 160.0) {
                vec2 fp = vec2(floor(pr.x * 0.5) * 2.0 + 1.0, pr.y + 0.5);
                vec2 tc = vec2(fp.x / 288.0, fp.y / 162.0 + 0.055);
                tc = (tc - 0.5) * (0.95 + 0.04 * sin(dt * 0.5)) + 0.5 + vec2(0.03 * sin(dt * 0.8), 0.0);
                // screen lines count downwards, like the picture's rows: no flip
                vec4 c = texture2D(iChannel2, tc);
                float th = bayer4(vec2(floor(pr.x * 0.5), pr.y)) - 0.5;
                vec3 qc = quantize(pow(c.rgb, vec3(0.9)) * 1.1 + th * 0.22);
                // opaque pictures are framed; cut-out ones float freely
                col = mix(col, qc, step(0.5 + th * 0.5, c.a));
            }
            // sprites: four bouncing stars in front of everything but the scroller
            for (int k = 0; k < 4; k++) {
                float fk = float(k);
                vec2 o = vec2(160.0 + 140.0 * sin(dt * (0.9 + 0.13 * fk) + fk * 1.7),
                              140.0 - abs(sin(dt * 2.2 + fk * 0.8)) * 120.0);
                vec2 q = floor((sp - floor(o)) / 2.0) + vec2(3.0, 3.0);
                if (q.x >= 0.0 && q.x < 8.0 && q.y >= 0.0 && q.y < 8.0 && glyph(40.0, q) > 0.5)
                    col = k == 0 ? PAL[7] : (k == 1 ? PAL[13] : (k == 2 ? PAL[3] : PAL[10]));
            }
            // scroller: letters twice the size, each column on a sine, colour cycling by line
            float scroll = dt * 150.0 - 330.0;
            float sx = sp.x + scroll;
            float wave = floor(9.0 * sin(sp.x * 0.035 + dt * 4.0));
            for (int sh = 1; sh >= 0; sh--) {
                vec2 q = vec2(sx - float(sh) * 2.0, sp.y - 158.0 - wave - float(sh) * 2.0);
                if (q.x >= 0.0 && q.y >= 0.0 && q.y < 16.0) {
                    float ci = floor(q.x / 16.0);
                    if (ci < 95.0) {
                        float g = MSG[int(ci)];
                        vec2 cp = floor((q - vec2(ci * 16.0, 0.0)) * 0.5);
                        if (glyphBold(g, cp) > 0.5) {
                            float lc = mod(floor(q.y * 0.5) + floor(dt * 12.0), 6.0);
                            vec3 sc = lc < 1.0 ? PAL[7] : (lc < 2.0 ? PAL[1] : (lc < 3.0 ? PAL[7] :
                                      (lc < 4.0 ? PAL[10] : (lc < 5.0 ? PAL[8] : PAL[10]))));
                            col = sh == 1 ? PAL[0] : sc;
                        }
                    }
                }
            }
            // a white flash as the demo starts
            col = mix(col, PAL[1], clamp(1.0 - dt * 3.0, 0.0, 1.0));
        }
    } else {
        col = border;
        // after loading the border carries its own slow raster bars
        if (t >= 3.3) {
            float dt = t - 3.3;
            float y = 100.0 + 120.0 * sin(dt * 1.1);
            float d = sp.y - floor(y);
            if (abs(d) < 10.0) col = barColour(1.0, d);
            float y2 = 100.0 - 120.0 * sin(dt * 0.8 + 1.0);
            float d2 = sp.y - floor(y2);
            if (abs(d2) < 10.0) col = barColour(0.0, d2);
        }
    }

    // tube look: scanlines, soft edge, glow of the squeezed line, vignette
    float depth = 0.24 * smoothstep(1.6, 3.2, res.y / 272.0);
    float scan = 1.0 - depth + depth * sin(fract(s.y) * 3.14159);
    col *= scan;
    vec2 q = gl_FragCoord.xy / res;
    col *= 0.55 + 0.45 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col *= 1.0 + 2.0 * off;
    float outside = step(1.0, abs(uv.y * sqY) / (0.5 * sqY)) + step(1.0, abs(uv.x * sqX) / (0.5 * res.x / res.y * sqX));
    col *= 1.0 - clamp(outside, 0.0, 1.0);
    col *= smoothstep(0.0, 0.3, t) * (1.0 - smoothstep(11.75, 11.95, t));
    gl_FragColor = vec4(col, 1.0);
}
