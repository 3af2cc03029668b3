// Transit through the ship: a capsule races down a round tube of hexagonal plating, ring lamps
// flicking past faster and faster, guide rails below, until the tube opens into light.

#define PI 3.14159265

float hash11(float n)
{
    return fract(sin(n * 91.17) * 43758.5453);
}

// distance to the edge of the nearest hexagon cell (0 at the seams)
float hexEdge(vec2 p)
{
    vec2 s = vec2(1.0, 1.7320508);
    vec2 a = mod(p, s) - s * 0.5;
    vec2 b = mod(p - s * 0.5, s) - s * 0.5;
    vec2 h = dot(a, a) < dot(b, b) ? a : b;
    h = abs(h);
    return 0.5 - max(dot(h, normalize(s)), h.x);
}

void main()
{
    float t = iGlobalTime;
    vec2 res = iResolution.xy;
    vec2 q = gl_FragCoord.xy / res;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float px = 1.0 / res.y;

    // speed builds up; position is its integral
    float speed = 6.0 + 26.0 * smoothstep(0.0, 3.2, t);
    float x = min(t, 3.2) / 3.2;
    float z = 6.0 * t + 26.0 * (3.2 * (x * x * x - 0.5 * x * x * x * x) + max(t - 3.2, 0.0));
    vec3 ro = vec3(0.18 * sin(t * 1.7), -0.35 + 0.02 * sin(t * 13.0), z);
    float roll = 0.15 * sin(t * 0.9);
    vec2 v = mat2(cos(roll), -sin(roll), sin(roll), cos(roll)) * uv;
    vec3 rd = normalize(vec3(v, 1.2));

    // inside of the tube: radius 1 around the z axis
    float a = dot(rd.xy, rd.xy);
    float b = dot(ro.xy, rd.xy);
    float c = dot(ro.xy, ro.xy) - 1.0;
    float th = (-b + sqrt(max(b * b - a * c, 0.0))) / max(a, 1e-5);
    vec3 p = ro + rd * th;
    float ang = atan(p.y, p.x);
    vec2 st = vec2(ang / (2.0 * PI) * 18.0, p.z * 1.4);

    // plating with seams, darker towards the bottom
    float he = hexEdge(st);
    vec3 plate = vec3(0.12, 0.13, 0.15) * (0.75 + 0.25 * hash11(floor(st.x * 2.0) + floor(st.y) * 13.0));
    plate *= 0.35 + 0.65 * smoothstep(0.0, 0.06, he);

    // ring lamps every four units, smeared along the tube by the speed
    float rz = p.z / 4.0;
    float rid = floor(rz + 0.5);
    float rdist = abs(rz - rid) * 4.0;
    float blur = 0.04 + speed * 0.004;
    float ring = exp(-rdist * rdist / (blur * blur));
    vec3 ringCol = mix(vec3(0.7, 0.85, 1.0), vec3(1.0, 0.55, 0.2), step(0.7, hash11(rid)));
    // lamps light the plating around them
    float near = exp(-rdist * 0.9);
    vec3 col = plate * (0.15 + ringCol * near * 1.4);
    col += ringCol * ring * 1.6 * step(0.08, abs(sin(ang * 4.0)));

    // guide rails along the bottom, catching the lamp light
    float railA = abs(abs(ang + PI * 0.5) - 0.35);
    float rail = smoothstep(0.05, 0.0, railA);
    col = mix(col, vec3(0.6, 0.62, 0.65) * (0.3 + near * 1.2), rail);
    // a glowing strip along the top
    col += vec3(0.3, 0.6, 1.0) * smoothstep(0.06, 0.0, abs(ang - PI * 0.5)) * 0.5;

    // distance haze towards the far end, which brightens at the end of the ride
    float exitT = smoothstep(2.9, 4.0, t);
    vec3 haze = mix(vec3(0.05, 0.08, 0.12), vec3(1.0, 0.97, 0.9), exitT);
    col = mix(col, haze, 1.0 - exp(-th * mix(0.035, 0.25, exitT)));
    float r = length(uv);
    col += vec3(1.0, 0.95, 0.85) * exitT * exp(-r * mix(12.0, 1.5, exitT)) * 1.5;

    // speed streaks: faint lines from the centre outward
    float sa = floor((atan(uv.y, uv.x) / (2.0 * PI) + 0.5) * 160.0);
    float sh = hash11(sa);
    float streak = step(0.85, sh) * smoothstep(0.15, 0.5, r) * smoothstep(0.0, 0.4, fract(sh * 13.0 - t * (1.0 + speed * 0.1)));
    col += vec3(0.6, 0.8, 1.0) * streak * 0.08 * smoothstep(1.0, 3.0, t);

    col = col / (1.0 + 0.3 * col);
    col *= 0.35 + 0.65 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col *= smoothstep(0.0, 0.3, t);
    gl_FragColor = vec4(col, 1.0);
}
