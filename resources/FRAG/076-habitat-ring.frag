// Life aboard: inside the great rotating habitat. The land climbs up and
// over the view in bands of town and field paved with unit 1, between long
// windows onto the stars; a light line runs along the axis. The day
// brightens, a shuttle train races down the valley, and as the axis light
// dims to evening the town lights come on.

float hash12(vec2 p)
{
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}

float vnoise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash12(i), hash12(i + vec2(1.0, 0.0)), u.x),
               mix(hash12(i + vec2(0.0, 1.0)), hash12(i + vec2(1.0, 1.0)), u.x), u.y);
}

const float R = 6.0;
const float PI2 = 6.2831853;

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    // day cycle: dawn, day, evening
    float day = smoothstep(0.5, 5.0, t) * (1.0 - 0.8 * smoothstep(12.0, 18.0, t));
    float evening = smoothstep(11.0, 17.0, t);

    // the camera glides along the valley floor, looking a little up
    vec3 ro = vec3(0.4 * sin(t * 0.1), -R + 0.35, t * 0.6);
    float yaw = 0.12 * sin(t * 0.13);
    vec3 rd = normalize(vec3(uv.x, uv.y + 0.22, 1.25));
    rd.xz = mat2(cos(yaw), -sin(yaw), sin(yaw), cos(yaw)) * rd.xz;
    float roll = 0.05 * sin(t * 0.17);
    rd.xy = mat2(cos(roll), -sin(roll), sin(roll), cos(roll)) * rd.xy;

    // hit the inside of the cylinder
    float a = dot(rd.xy, rd.xy);
    float b = dot(ro.xy, rd.xy);
    float c = dot(ro.xy, ro.xy) - R * R;
    float th = (-b + sqrt(max(b * b - a * c, 0.0))) / max(a, 1e-5);
    vec3 p = ro + rd * th;
    float ang = atan(p.x, -p.y);
    float s = ang * R;

    // six bands around the hull: three of land, three of window
    float isLand = step(0.5, fract(ang / PI2 * 3.0 + 0.5 + 0.1667));
    float edgeW = abs(fract(ang / PI2 * 3.0 + 0.5 + 0.1667) - 0.5);
    float bandEdge = smoothstep(0.0, 0.01, min(edgeW, 0.5 - edgeW));

    vec3 col;
    vec2 g = vec2(s, p.z);
    if (isLand > 0.5) {
        // paved town squares and fields
        vec3 cob = texture2D(iChannel1, vec2(g.x * 2.2, 1.0 - g.y * 2.2)).rgb;
        // without mipmaps the paving would sparkle far away: fade it to a flat tone
        cob = mix(vec3(0.42, 0.38, 0.33), cob, exp(-th * 0.12));
        float n = vnoise(g * 0.7) * 0.6 + vnoise(g * 2.3) * 0.4;
        float block = step(0.55, vnoise(floor(g * 0.8) * 0.37 + 3.0));
        vec3 grass = mix(vec3(0.1, 0.28, 0.08), vec3(0.3, 0.42, 0.12), n);
        vec3 land = mix(grass, cob * vec3(1.0, 0.95, 0.9), block);
        // rooftops in the town blocks
        vec2 cell = fract(g * 2.0) - 0.5;
        float roof = block * step(max(abs(cell.x), abs(cell.y)), 0.32) * step(0.4, hash12(floor(g * 2.0)));
        land = mix(land, vec3(0.55, 0.3, 0.22) * (0.7 + 0.3 * hash12(floor(g * 2.0) + 5.0)), roof);
        // the central canal of the valley
        float canal = smoothstep(0.12, 0.08, abs(s - 0.0 - 0.3 * sin(p.z * 0.15)));
        land = mix(land, vec3(0.1, 0.25, 0.4) + vec3(0.3) * day * 0.3, canal);
        col = land * (0.08 + 1.1 * day) * mix(vec3(1.0), vec3(1.0, 0.75, 0.55), evening);
        // town lights at evening
        vec2 lc = floor(g * 4.0);
        float lamp = step(0.8, hash12(lc)) * smoothstep(0.25, 0.0, length(fract(g * 4.0) - 0.5)) * (0.3 + block);
        col += vec3(1.0, 0.75, 0.4) * lamp * evening * 1.5;
    } else {
        // window bands: mullions and the stars wheeling past outside
        vec2 m = abs(fract(vec2(s * 1.5, p.z * 0.5)) - 0.5);
        float mull = smoothstep(0.46, 0.48, max(m.x, m.y));
        float spin = t * 0.08;
        vec2 sd = vec2((ang + spin) * 40.0, p.z * 0.3 + rd.z * 20.0);
        float star = step(0.97, hash12(floor(sd))) * smoothstep(0.4, 0.0, length(fract(sd) - 0.5));
        col = vec3(0.01, 0.015, 0.04) + vec3(0.9, 0.95, 1.0) * star * 0.8;
        col += vec3(0.15, 0.25, 0.4) * 0.15 * day;
        col = mix(col, vec3(0.12, 0.12, 0.14) * (0.2 + day), mull);
    }
    col *= 0.6 + 0.4 * bandEdge;

    // shuttle train along the valley floor
    float trainZ = ro.z + 45.0 - (t - 12.0) * 14.0;
    float onTrack = smoothstep(0.08, 0.0, abs(s - 0.55)) * isLand;
    float train = onTrack * smoothstep(1.5, 0.0, abs(p.z - trainZ));
    col += vec3(0.8, 0.9, 1.0) * train * step(12.0, t) * 1.5;

    // atmosphere: the far land fades into a blue haze
    vec3 haze = mix(vec3(0.03, 0.04, 0.07), vec3(0.45, 0.6, 0.85), day) * mix(vec3(1.0), vec3(1.0, 0.7, 0.5), evening);
    col = mix(col, haze, 1.0 - exp(-th * 0.045));

    // the axis light and its glow
    float dAxis = abs(ro.x * rd.y - ro.y * rd.x) / sqrt(a);
    float along = step(0.0, -dot(ro.xy, rd.xy));
    vec3 lineCol = mix(vec3(1.0, 0.95, 0.85), vec3(1.0, 0.6, 0.35), evening) * (0.15 + 0.85 * day);
    col += lineCol * (0.006 / (dAxis + 0.006) + 0.15 * exp(-dAxis * 2.0)) * along;

    // far end cap: a bright ring where the cylinder closes
    float endGlow = exp(-length(rd.xy / max(rd.z, 0.1)) * 3.0) * step(0.0, rd.z);
    col += haze * endGlow * 0.4;

    col *= smoothstep(0.0, 1.5, t) * (1.0 - smoothstep(19.0, 20.0, t) * 0.4);
    vec2 q = gl_FragCoord.xy / res;
    col *= 0.5 + 0.5 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col = 1.0 - exp(-col * 1.5);
    gl_FragColor = vec4(col, 1.0);
}
