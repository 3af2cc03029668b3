// Planet approach: the ship closes in on an artificial world whose whole
// crust is machinery (unit 5 is tiled over the sphere). The day side shows
// the plating, the night side glows with its lights, a thin atmosphere rims
// the limb; unit 0 drifts faint gas behind it. The mouse moves the sun.

float hash12(vec2 p)
{
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}

vec3 crust(vec2 suv, float detail)
{
    vec3 a = texture2D(iChannel5, vec2(suv.x, 1.0 - suv.y)).rgb;
    vec3 b = texture2D(iChannel5, vec2(suv.x, 1.0 - suv.y) * 5.0).rgb;
    return mix(a, a * 0.6 + b * 0.4, detail);
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    // sun direction, moved by the mouse while a button is held
    vec2 m = vec2(0.0);
    if (iMouse.z > 0.0) m = (iMouse.xy / res - 0.5) * 3.0;
    vec3 sunDir = normalize(vec3(-1.0 + m.x, 0.3 + m.y, -0.25));

    // the approach: the camera closes in and drifts off centre
    float dist = 4.4 - 0.48 * t;
    vec3 ro = vec3(0.35 - 0.05 * t, 0.12, -dist);
    vec3 ta = vec3(0.05 * t, 0.0, 0.0);
    vec3 ww = normalize(ta - ro);
    vec3 uu = normalize(cross(vec3(0.08 * sin(t * 0.3), 1.0, 0.0), ww));
    vec3 vv = cross(ww, uu);
    vec3 rd = normalize(uv.x * uu + uv.y * vv + 1.6 * ww);

    // background: stars and a faint veil of gas
    vec3 col = vec3(0.0);
    vec2 sky = vec2(atan(rd.x, rd.z), rd.y) * 60.0;
    vec2 cell = floor(sky);
    float h = hash12(cell);
    col += vec3(0.8, 0.9, 1.0) * step(0.97, h) * smoothstep(0.3, 0.0, length(fract(sky) - 0.5)) * (0.5 + 0.5 * hash12(cell + 3.0));
    float gas = texture2D(iChannel0, rd.xy * 0.3 + vec2(0.1, t * 0.003)).r;
    col += vec3(0.12, 0.06, 0.2) * smoothstep(0.4, 0.9, gas);

    // sphere of radius 1 at the origin
    float b = dot(ro, rd);
    float c = dot(ro, ro) - 1.0;
    float disc = b * b - c;
    float edgeAA = 3.0 / res.y;
    // atmosphere glow just outside the limb
    float closest = sqrt(max(dot(ro, ro) - b * b, 0.0));
    vec3 atmCol = vec3(0.3, 0.55, 1.0);
    float th = 1e5;
    if (disc > 0.0) {
        th = -b - sqrt(disc);
        vec3 pos = ro + rd * th;
        vec3 n = pos;
        // longitude grows to the viewer's right across the face the camera sees (n.z < 0) and
        // latitude grows upwards, so the plating's lettering reads upright
        float spin = t * 0.03;
        float lon = atan(n.x, -n.z) / 6.2831853 - spin;
        float lat = acos(clamp(-n.y, -1.0, 1.0)) / 3.14159265;
        vec2 suv = vec2(lon * 6.0, lat * 3.0);
        float detail = smoothstep(3.0, 1.7, dist);
        vec3 tex = crust(suv, detail);
        float lum = dot(tex, vec3(0.3, 0.55, 0.15));
        float diff = max(dot(n, sunDir), 0.0);
        float wrap = smoothstep(-0.15, 0.25, dot(n, sunDir));
        vec3 day = tex * (0.03 + 1.3 * diff) * vec3(1.0, 0.97, 0.92);
        // night side: the brightest parts of the plating glow as lights
        float lights = smoothstep(0.55, 0.85, lum);
        vec3 night = vec3(1.0, 0.7, 0.35) * lights * 0.9 + vec3(0.2, 0.8, 1.0) * smoothstep(0.8, 0.95, lum) * 0.6;
        // a bright transit ring around the equator
        float band = smoothstep(0.012, 0.0, abs(n.y - 0.02 * sin(lon * 25.0)));
        night += vec3(0.5, 0.9, 1.0) * band * 0.8;
        vec3 surf = day + night * (1.0 - wrap) + tex * vec3(0.01, 0.015, 0.03);
        // a bright glint off the plates
        vec3 hv = normalize(sunDir - rd);
        surf += vec3(1.0, 0.9, 0.8) * pow(max(dot(n, hv), 0.0), 60.0) * 0.6 * lum;
        // atmosphere towards the limb
        float fres = pow(1.0 - max(dot(n, -rd), 0.0), 3.0);
        surf += atmCol * fres * (0.2 + 0.8 * wrap);
        float edge = smoothstep(0.0, edgeAA * dist, sqrt(disc));
        col = mix(col, surf, edge);
    }
    // a thin orbital ring of habitats, tilted, hidden behind the planet
    vec3 rn = normalize(vec3(0.25, 1.0, 0.12));
    float tr = -dot(ro, rn) / dot(rd, rn);
    if (tr > 0.0 && tr < th) {
        vec3 rp = ro + rd * tr;
        float rr = length(rp);
        float ringMask = smoothstep(1.45, 1.47, rr) * smoothstep(1.62, 1.6, rr);
        float seg = atan(rp.z, rp.x) * 40.0;
        float modules = 0.55 + 0.45 * step(0.3, fract(seg / 3.14159));
        float strip = texture2D(iChannel0, vec2(rr * 2.0, seg * 0.01)).g;
        // the planet's shadow falls on the far side of the ring
        float shadow = step(0.0, dot(rp, sunDir)) + step(1.0, length(rp - dot(rp, sunDir) * sunDir));
        vec3 rc = vec3(0.55, 0.6, 0.7) * modules * (0.5 + 0.7 * strip) * (0.15 + 0.85 * clamp(shadow, 0.0, 1.0));
        rc += vec3(1.0, 0.75, 0.4) * step(0.85, fract(seg * 0.5)) * (1.0 - clamp(shadow, 0.0, 1.0)) * 0.8;
        col = mix(col, rc, ringMask * 0.95);
    }
    float halo = exp(-max(closest - 1.0, 0.0) * 28.0) * step(1.0, closest);
    float lit = clamp(dot(normalize(ro + rd * (-b)), sunDir) * 0.6 + 0.5, 0.0, 1.0);
    col += atmCol * halo * (0.15 + 0.85 * lit);

    // the sun itself
    float s = max(dot(rd, sunDir), 0.0);
    col += vec3(1.0, 0.9, 0.75) * (pow(s, 800.0) * 4.0 + pow(s, 20.0) * 0.12);

    // fade in from the cut; grade and vignette
    col *= smoothstep(0.0, 0.35, t);
    vec2 q = gl_FragCoord.xy / res;
    col *= 0.45 + 0.55 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col = 1.0 - exp(-col * 1.4);
    gl_FragColor = vec4(col, 1.0);
}
