// Alarm aboard: the ship's corridor loses its white light, red beacons in the ceiling start to
// turn and throw their beams through the haze while the view hurries towards the monitor at the
// far end, which flashes the alert.

#ifdef GL_ES
precision mediump float;
#endif

#define PI 3.14159265

const float HALF_W = 1.3;   // corridor half width
const float HALF_H = 1.0;   // corridor half height
const float SPACING = 5.0;  // distance between beacons
const float END_Z = 24.0;   // far wall with the monitor

float hash11(float n)
{
    return fract(sin(n * 127.1) * 43758.5453);
}

// mirrored tiling, so that pictures repeat without seams
vec2 mirror(vec2 p)
{
    return abs(fract(p * 0.5) * 2.0 - 1.0);
}

// light that one turning beacon throws at point p (beacon hangs under the ceiling)
float beaconLight(vec3 p, float bz, float t, float on)
{
    vec3 b = vec3(0.0, HALF_H - 0.12, bz);
    vec3 d = p - b;
    float spin = t * 5.5 + bz * 0.7;
    vec2 dir = vec2(cos(spin), sin(spin));
    vec2 h = normalize(d.xz + 1e-4);
    float cone = pow(max(dot(h, dir), 0.0), 8.0) + pow(max(dot(h, -dir), 0.0), 8.0);
    float dist2 = dot(d, d);
    return on * (cone * 2.2 + 0.12) / (1.0 + dist2 * 0.35);
}

void main()
{
    float t = iGlobalTime;
    vec2 res = iResolution.xy;
    vec2 q = gl_FragCoord.xy / res;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;

    // emergency: white light flickers and dies, then the beacons take over
    float flick = step(0.5, hash11(floor(t * 18.0))) * (1.0 - smoothstep(0.4, 1.0, t));
    float white = max(1.0 - smoothstep(0.3, 1.0, t), 0.0) * (0.4 + 0.6 * flick);
    float on = smoothstep(0.7, 1.1, t);

    // camera walks, then hurries; a little sway and a shake near the end
    float z0 = t * 1.2 + smoothstep(2.0, 6.0, t) * 6.0;
    float shake = smoothstep(4.5, 6.0, t);
    vec3 ro = vec3(0.25 * sin(t * 0.9), -0.15 + 0.03 * sin(t * 7.0), z0);
    ro.xy += shake * 0.03 * vec2(sin(t * 41.0), cos(t * 37.0));
    vec3 rd = normalize(vec3(uv + vec2(0.05 * sin(t * 0.7), 0.0), 1.35));

    // box tunnel: the nearest of the two walls, floor, ceiling and the far end
    float tx = (sign(rd.x) * HALF_W - ro.x) / rd.x;
    float ty = (sign(rd.y) * HALF_H - ro.y) / rd.y;
    float tz = (END_Z - ro.z) / rd.z;
    float th = min(min(tx, ty), tz);
    vec3 p = ro + rd * th;

    vec3 albedo;
    vec3 n;
    vec2 st;
    float screen = 0.0;
    vec3 emit = vec3(0.0);
    if (th == tz) {
        // far wall: a monitor in a dark frame
        n = vec3(0.0, 0.0, -1.0);
        st = p.xy;
        albedo = vec3(0.16, 0.17, 0.19);
        vec2 m = (p.xy - vec2(0.0, 0.05)) / vec2(0.85, 0.5);
        if (abs(m.x) < 1.0 && abs(m.y) < 1.0) {
            vec2 tc = m * 0.5 + 0.5;
            vec3 pic = texture2D(iChannel1, vec2(tc.x, 1.0 - tc.y)).rgb;
            float blink = step(0.5, fract(t * 1.6));
            pic = mix(pic, vec3(1.0, 0.1, 0.05) * (0.4 + 0.6 * dot(pic, vec3(0.33))), 0.6 * blink * on);
            pic *= 0.85 + 0.15 * sin(tc.y * 300.0);
            emit = pic * 1.1;
            screen = 1.0;
        }
    } else if (th == tx) {
        n = vec3(-sign(rd.x), 0.0, 0.0);
        st = vec2(p.z, p.y);
        albedo = texture2D(iChannel3, mirror(st * vec2(0.18, 0.35))).rgb * 0.6 + 0.25;
        // wall panels with dark seams and a lit stripe at hand height
        vec2 g = fract(vec2(p.z / 2.5, (p.y + HALF_H) / 0.66));
        float seam = smoothstep(0.0, 0.02, g.x) * smoothstep(1.0, 0.98, g.x) * smoothstep(0.0, 0.04, g.y);
        albedo *= 0.45 + 0.55 * seam;
        float stripe = smoothstep(0.03, 0.0, abs(p.y + 0.05));
        emit += vec3(0.9, 0.95, 1.0) * stripe * white * 0.8 + vec3(0.25, 0.02, 0.0) * stripe * on;
    } else {
        n = vec3(0.0, -sign(rd.y), 0.0);
        st = vec2(p.x, p.z);
        if (rd.y < 0.0) {
            // floor grating
            vec3 tex = texture2D(iChannel4, mirror(st * 0.25)).rgb;
            vec2 g = abs(fract(st * vec2(3.0, 3.0)) - 0.5);
            float grate = smoothstep(0.38, 0.45, max(g.x, g.y));
            albedo = (tex * 0.5 + 0.2) * (0.35 + 0.65 * grate);
        } else {
            // ceiling with a white light strip down the middle
            albedo = texture2D(iChannel6, mirror(st * 0.2)).rgb * 0.4 + 0.15;
            float strip = smoothstep(0.12, 0.08, abs(p.x)) * step(0.2, fract(p.z / 1.25));
            emit += vec3(0.85, 0.92, 1.0) * strip * white * 2.0;
        }
    }

    // light: the fading white lamps and the two nearest beacons on either side of the point
    float bz = floor(p.z / SPACING) * SPACING + SPACING * 0.5;
    float red = beaconLight(p, bz, t, on) + beaconLight(p, bz + SPACING, t, on) + beaconLight(p, bz - SPACING, t, on);
    vec3 col = albedo * (vec3(0.8, 0.85, 0.9) * white * (0.6 + 0.4 * n.y * n.y) + vec3(1.0, 0.08, 0.03) * red);
    col += emit;

    // the beacons themselves, seen as red lamps under the ceiling
    for (int k = 0; k < 6; k++) {
        float z = floor(ro.z / SPACING) * SPACING + SPACING * (0.5 + float(k));
        vec3 lp = vec3(0.0, HALF_H - 0.12, z) - ro;
        float lt = dot(lp, rd);
        if (lt > 0.0 && lt < th + 0.1) {
            float d = length(lp - rd * lt);
            float spin = t * 5.5 + z * 0.7;
            float facing = pow(abs(dot(normalize(vec2(lp.x, lp.z)), vec2(cos(spin), sin(spin)))), 6.0);
            col += vec3(1.0, 0.12, 0.05) * on * (0.004 / (d * d + 0.0012)) * (0.25 + facing) / (1.0 + lt * 0.15);
        }
    }

    // haze: the turning beams made visible by a few samples along the ray
    float haze = 0.0;
    float stepLen = min(th, 18.0) / 8.0;
    for (int i = 0; i < 8; i++) {
        vec3 hp = ro + rd * stepLen * (float(i) + 0.5 + 0.5 * hash11(dot(gl_FragCoord.xy, vec2(1.0, 57.0)) + float(i)));
        float hz = floor(hp.z / SPACING) * SPACING + SPACING * 0.5;
        haze += beaconLight(hp, hz, t, on) + beaconLight(hp, hz + SPACING, t, on);
    }
    col += vec3(0.9, 0.07, 0.02) * haze * stepLen * 0.07;

    // distance darkening, grading, vignette, fade in from black
    col *= exp(-th * 0.035);
    col = col / (1.0 + col * 0.6);
    col = pow(col, vec3(0.9));
    col *= 0.3 + 0.7 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col *= smoothstep(0.0, 0.35, t) * (1.0 - 0.25 * smoothstep(5.6, 6.0, t));
    gl_FragColor = vec4(col, 1.0);
}
