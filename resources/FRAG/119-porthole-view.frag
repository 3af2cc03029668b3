// Life aboard: a round porthole in a riveted cabin wall. Outside the warp tunnel of channel 3
// streams past; the ship drops out with a flash, and a planet turns below under its clouds
// while the ship rolls and a small moon slides by, until the light catches the glass.
// Channel 0 makes the planet's land, clouds and the grime on the glass.

#define PI 3.14159265

float hash12(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

float noiseTex(vec2 p)
{
    return texture2D(iChannel0, p).r;
}

// sphere shading: returns colour, alpha in w
vec4 planet(vec2 p, float r, float t)
{
    float d2 = dot(p, p);
    if (d2 > r * r * 1.3) return vec4(0.0);
    vec3 n = vec3(p / r, sqrt(max(0.0, 1.0 - d2 / (r * r))));
    // turn about a tilted axis
    float ca = cos(0.4), sa = sin(0.4);
    vec3 m = vec3(n.x, ca * n.y - sa * n.z, sa * n.y + ca * n.z);
    float lon = atan(m.x, m.z) + t * 0.06;
    float lat = asin(clamp(m.y, -1.0, 1.0));
    vec2 tc = vec2(lon / (2.0 * PI), lat / PI + 0.5);
    // land and sea from two octaves of the noise picture
    vec4 ln = texture2D(iChannel0, tc * vec2(0.5, 0.25) + 0.1);
    vec4 lf = texture2D(iChannel0, tc * vec2(1.6, 0.8) + 0.4);
    float land = smoothstep(0.47, 0.51, ln.r + (lf.g - 0.5) * 0.25);
    vec3 surf = mix(vec3(0.04, 0.12, 0.28), mix(vec3(0.3, 0.35, 0.18), vec3(0.5, 0.42, 0.3), lf.a), land);
    surf = mix(surf, vec3(0.85, 0.9, 0.95), smoothstep(0.75, 0.85, abs(tc.y - 0.5) * 2.0));
    float cl = texture2D(iChannel0, tc * vec2(1.5, 0.75) + vec2(t * 0.003, 0.2)).g * 0.7 + texture2D(iChannel0, tc * vec2(4.0, 2.0) - vec2(t * 0.005, 0.0)).r * 0.3;
    cl = smoothstep(0.5, 0.75, cl);
    vec3 base = mix(surf * 0.85, vec3(0.95), cl * 0.85);
    vec3 L = normalize(vec3(-0.85, 0.35, 0.3));
    float dif = max(dot(n, L), 0.0);
    float term = smoothstep(-0.05, 0.25, dot(n, L));
    vec3 col = base * (dif * 1.2 + 0.02) * term;
    // city lights on the night side
    float night = smoothstep(0.1, -0.2, dot(n, L));
    col += vec3(1.0, 0.7, 0.35) * night * step(0.8, noiseTex(tc * 1.5)) * (1.0 - cl) * 0.5;
    // atmosphere
    float rim = pow(1.0 - n.z, 2.5);
    col += vec3(0.35, 0.6, 1.0) * rim * (0.2 + 1.2 * max(dot(n, L) + 0.3, 0.0));
    float a = smoothstep(r * 1.0025, r * 0.9975, sqrt(d2));
    float halo = exp(-max(sqrt(d2) - r, 0.0) * 30.0 / r) * (1.0 - a);
    return vec4(col * a + vec3(0.3, 0.55, 1.0) * halo * 0.5, max(a, halo * 0.5));
}

void main()
{
    float t = iGlobalTime;
    vec2 res = iResolution.xy;
    vec2 q = gl_FragCoord.xy / res;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float px = 1.0 / res.y;

    float R = 0.40;              // glass radius
    float r = length(uv);

    // outside: stars and the planet, the whole view rolling slowly
    float roll = 0.25 + t * 0.035;
    mat2 rm = mat2(cos(roll), sin(roll), -sin(roll), cos(roll));
    vec2 o = rm * uv * (1.0 + 0.02 * t);
    vec3 outside = vec3(0.005, 0.007, 0.015);
    vec2 sc = floor(o * 160.0);
    float sh = hash12(sc);
    outside += vec3(0.9, 0.95, 1.0) * step(0.985, sh) * smoothstep(0.5, 0.0, length(fract(o * 160.0) - 0.5)) * (0.5 + 0.5 * sin(t * 3.0 + sh * 40.0));
    vec4 pl = planet(o - vec2(0.12, -0.38), 0.55, t);
    outside = mix(outside, pl.rgb, pl.a);

    // before the drop the warp tunnel streams past, turning and zooming without end
    float warpOut = smoothstep(3.6, 4.1, t);
    if (warpOut < 1.0) {
        vec3 w = vec3(0.0);
        for (int i = 0; i < 2; i++) {
            float ph = fract(t * 0.5 + float(i) * 0.5);
            float sc = exp2(ph * 2.0 - 1.0);
            float fade = sin(ph * 3.14159);
            vec2 wp = rm * uv * 0.9 / sc;
            vec2 wt = wp * vec2(res.y / res.x, 1.0) + 0.5;
            w += texture2D(iChannel3, vec2(wt.x, 1.0 - wt.y)).rgb * fade;
        }
        outside = mix(w * 0.9, outside, warpOut);
    }
    // the drop out of warp: a short flash
    outside += vec3(0.8, 0.9, 1.0) * exp(-abs(t - 3.85) * 9.0) * 1.5;

    // a small moon slides across late in the scene
    vec2 mc = vec2(mix(0.7, -0.45, smoothstep(3.8, 7.0, t)), 0.2 + 0.05 * sin(t * 0.3));
    vec2 md = o - mc;
    float mr = 0.055;
    if (length(md) < mr * 1.02) {
        vec3 mn = vec3(md / mr, sqrt(max(0.0, 1.0 - dot(md, md) / (mr * mr))));
        float crater = noiseTex(md * 0.4 + 0.3) * 0.5 + 0.5;
        float ml = max(dot(mn, normalize(vec3(-0.85, 0.35, 0.3))), 0.0);
        float ma = smoothstep(mr * 1.01, mr * 0.99, length(md));
        outside = mix(outside, vec3(0.7, 0.68, 0.65) * crater * ml + 0.005, ma);
    }

    // the glass: a faint reflection, grime, and a bright glint at the end
    float grime = noiseTex(uv * 0.06 + 0.5);
    vec3 glass = outside * (0.92 - 0.15 * grime);
    glass += vec3(0.6, 0.7, 0.8) * smoothstep(0.3, 0.0, abs(uv.x + uv.y * 0.5 - 0.18)) * 0.03;
    float glint = smoothstep(4.8, 6.2, t);
    vec2 gp = uv - vec2(-0.18, 0.22);
    glass += vec3(1.0, 0.92, 0.8) * glint * (0.004 / (dot(gp, gp) + 0.004) * 0.25 + exp(-abs(gp.y + gp.x * 0.3) * 120.0) * exp(-length(gp) * 4.0) * 0.4);

    // the frame: a raised metal ring with rivets, set in a panelled wall
    vec3 wall = vec3(0.11, 0.1, 0.095) * (0.8 + 0.2 * noiseTex(uv * 0.05 + 0.2));
    vec2 pg = abs(fract(uv * vec2(1.1, 1.1) + 0.5) - 0.5);
    wall *= 0.8 + 0.2 * smoothstep(0.49, 0.47, max(pg.x, pg.y));
    // warm cabin light from the upper left
    wall *= 0.6 + 0.8 * smoothstep(1.2, 0.0, length(uv - vec2(-0.7, 0.5)));
    float ringIn = R, ringOut = R + 0.09;
    vec3 col = wall;
    // shadow of the ring on the wall
    col *= 1.0 - 0.6 * smoothstep(ringOut + 0.06, ringOut, length(uv + vec2(0.015, 0.02)));
    if (r < ringOut + px) {
        float h = (r - ringIn) / (ringOut - ringIn);
        float bevel = sin(clamp(h, 0.0, 1.0) * PI);
        vec2 nr = normalize(uv + 1e-5) * cos(clamp(h, 0.0, 1.0) * PI);
        float lit = 0.5 + 0.5 * dot(nr, normalize(vec2(-0.6, 0.7)));
        vec3 metal = vec3(0.32, 0.33, 0.35) * (0.35 + 0.9 * lit) * (0.7 + 0.3 * bevel);
        metal += vec3(1.0, 0.95, 0.85) * pow(lit, 12.0) * 0.3;
        // rivets round the ring
        float a = atan(uv.y, uv.x);
        float seg = 2.0 * PI / 16.0;
        float ra = (mod(a + seg * 0.5, seg) - seg * 0.5) * (ringIn + ringOut) * 0.5;
        vec2 rp = vec2(ra, r - (ringIn + ringOut) * 0.5);
        float rv = smoothstep(0.011, 0.008, length(rp));
        float rl = 0.5 + 0.5 * dot(normalize(rp + 1e-5), normalize(vec2(-0.6, 0.7)));
        metal = mix(metal, vec3(0.5) * (0.3 + 0.9 * rl), rv);
        col = mix(col, metal, smoothstep(ringOut + px, ringOut - px, r));
    }
    col = mix(col, glass, smoothstep(ringIn + px, ringIn - px, r));
    // inner lip shadow on the glass
    col *= 1.0 - 0.5 * smoothstep(ringIn - 0.04, ringIn, r) * step(r, ringIn);

    col *= 0.35 + 0.65 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col *= smoothstep(0.0, 0.8, t);
    col = pow(col, vec3(0.95));
    gl_FragColor = vec4(col, 1.0);
}
