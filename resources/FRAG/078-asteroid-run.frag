// Asteroid run: the ship threads a field of tumbling rocks lit from behind
// by a white sun, towards a bright star in a blue-violet haze. The rocks are raymarched in a
// repeated lattice; unit 0 gives their surface grain.

float hash13(vec3 p)
{
    p = fract(p * 0.1031);
    p += dot(p, p.zyx + 31.32);
    return fract((p.x + p.y) * p.z);
}

float hash12(vec2 p)
{
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}

mat2 rot(float a)
{
    float c = cos(a), s = sin(a);
    return mat2(c, -s, s, c);
}

const float CELL = 5.5;

// rock in the lattice cell around p
float rocks(vec3 p)
{
    vec3 id = floor(p / CELL);
    vec3 q = p - (id + 0.5) * CELL;
    float h = hash13(id);
    // leave the flight corridor near the axis mostly clear
    float clear = max(step(length(id.xy + 0.5), 0.8) * step(h, 0.7), step(0.5, h));
    q += (fract(h * vec3(17.31, 31.77, 53.13)) - 0.5) * 1.4;
    float tumble = iGlobalTime * (0.3 + h) + h * 10.0;
    // one rotation per rock, about an axis tilted by its hash
    q.xy = rot(tumble) * q.xy;
    float r = 0.8 + 1.6 * h;
    vec3 w = q * (1.0 + 0.35 * vec3(h, 1.0 - h, 0.5));
    float d = length(w) - r;
    d += 0.12 * sin(3.1 * q.x + h * 6.0) * sin(2.7 * q.y + 3.3 * q.z);
    return (clear > 0.5) ? CELL * 0.5 : d * 0.8;
}

// four-tap tetrahedral gradient: one call fewer than central differences
// would need on each axis pair
vec3 normalAt(vec3 p)
{
    const vec2 k = vec2(1.0, -1.0);
    const float e = 0.01;
    return normalize(k.xyy * rocks(p + k.xyy * e) + k.yyx * rocks(p + k.yyx * e) +
                     k.yxy * rocks(p + k.yxy * e) + k.xxx * rocks(p + k.xxx * e));
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    // a weaving path down the corridor
    float z = t * 7.0;
    vec3 ro = vec3(sin(z * 0.05) * 1.2, cos(z * 0.04) * 0.8, z);
    vec3 ta = vec3(sin((z + 6.0) * 0.05) * 1.2, cos((z + 6.0) * 0.04) * 0.8, z + 6.0);
    vec3 ww = normalize(ta - ro);
    vec3 uu = normalize(cross(vec3(sin(t * 0.3) * 0.3, 1.0, 0.0), ww));
    vec3 vv = cross(ww, uu);
    vec3 rd = normalize(uv.x * uu + uv.y * vv + 1.5 * ww);

    vec3 sunDir = normalize(vec3(-0.5, 0.6, -0.45));
    vec3 haze = mix(vec3(0.05, 0.04, 0.12), vec3(0.2, 0.12, 0.35), smoothstep(-0.3, 0.6, rd.y + rd.x * 0.3));
    vec3 bg = haze;
    // a far, bright star ahead to fly towards
    float star = max(dot(rd, normalize(vec3(0.2, 0.15, 1.0))), 0.0);
    bg += vec3(0.9, 0.85, 1.0) * (pow(star, 2000.0) * 3.0 + pow(star, 30.0) * 0.25);
    vec2 sg = vec2(atan(rd.x, rd.z), rd.y) * 120.0;
    float sh = hash12(floor(sg));
    bg += step(0.985, sh) * smoothstep(0.25, 0.0, length(fract(sg) - 0.5)) * (0.4 + 0.6 * fract(sh * 77.0));

    float dist = 0.0;
    float hit = 0.0;
    for (int i = 0; i < 18; i++) {
        vec3 p = ro + rd * dist;
        float d = rocks(p);
        if (d < 0.005 * dist + 0.001) { hit = 1.0; break; }
        dist += d;
        if (dist > 40.0) break;
    }

    vec3 col = bg;
    if (hit > 0.5) {
        vec3 p = ro + rd * dist;
        vec3 n = normalAt(p);
        // grain from unit 0, projected along the normal's main axis
        vec3 an = abs(n);
        vec2 gp = an.x > max(an.y, an.z) ? p.yz : (an.y > an.z ? p.xz : p.xy);
        float g = texture2D(iChannel0, gp * 0.25).r;
        vec3 alb = mix(vec3(0.22, 0.19, 0.17), vec3(0.48, 0.42, 0.36), g);
        float diff = max(dot(n, sunDir), 0.0);
        float rim = pow(1.0 - max(dot(n, -rd), 0.0), 3.0);
        col = alb * (diff * vec3(1.2, 1.1, 1.0) + vec3(0.16, 0.13, 0.28) * (0.6 + 0.4 * n.y)) + vec3(0.3, 0.25, 0.5) * rim * 0.5;
        col = mix(col, haze, smoothstep(8.0, 40.0, dist));
    }
    // dust motes streaking past
    vec2 mp = uv * 14.0 + vec2(0.0, t * 9.0);
    vec2 mf = fract(mp) - 0.5;
    float mote = step(0.96, hash12(floor(mp))) * smoothstep(0.05, 0.0, length(mf * vec2(1.0, 0.35)));
    col += mote * vec3(0.8, 0.8, 1.0) * 0.4;

    col *= smoothstep(0.0, 0.6, t);
    vec2 q = gl_FragCoord.xy / res;
    col *= 0.45 + 0.55 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col = 1.0 - exp(-col * 1.6);
    col = pow(col, vec3(0.95));
    gl_FragColor = vec4(col, 1.0);
}
