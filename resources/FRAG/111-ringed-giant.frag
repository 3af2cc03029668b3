// A ringed gas giant: turbulent bands turning under a low sun, a broad ring system that casts
// its shadow on the clouds and takes the planet's shadow in turn, and a small moon circling.
// Channel 0 stirs the bands, channel 1 gives the rings their grain and tint.

#define PI 3.14159265

float noiseTex(vec2 p)
{
    return texture2D(iChannel0, p).r;
}

vec2 mirror(vec2 p)
{
    return abs(fract(p * 0.5) * 2.0 - 1.0);
}

// nearest hit of a ray with a sphere, -1 when missed
float sphereHit(vec3 ro, vec3 rd, vec3 c, float r)
{
    vec3 oc = ro - c;
    float b = dot(oc, rd);
    float h = b * b - dot(oc, oc) + r * r;
    if (h < 0.0) return -1.0;
    return -b - sqrt(h);
}

// ring density and colour at a radius in the ring plane
vec4 ringAt(float rr)
{
    if (rr < 1.35 || rr > 2.4) return vec4(0.0);
    float x = (rr - 1.35) / 1.05;
    vec3 pic = texture2D(iChannel1, mirror(vec2(x * 0.9 + 0.05, 0.5))).rgb;
    float grain = 0.55 + 0.45 * sin(rr * 90.0) * sin(rr * 37.0 + 1.0);
    float gapA = smoothstep(0.01, 0.03, abs(x - 0.62));
    float gapB = smoothstep(0.005, 0.015, abs(x - 0.3));
    float dens = grain * gapA * gapB * smoothstep(0.0, 0.05, x) * smoothstep(1.0, 0.9, x);
    dens *= 0.6 + 0.4 * dot(pic, vec3(0.33));
    vec3 c = mix(vec3(0.85, 0.75, 0.6), vec3(0.6, 0.55, 0.5), x) * (0.85 + 0.3 * pic);
    return vec4(c, clamp(dens, 0.0, 1.0) * 0.9);
}

void main()
{
    float t = iGlobalTime;
    vec2 res = iResolution.xy;
    vec2 q = gl_FragCoord.xy / res;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;

    // camera circling slowly above the ring plane
    float ca = 0.6 + t * 0.04;
    float el = 0.28 + 0.06 * sin(t * 0.07);
    vec3 ro = 6.5 * vec3(cos(el) * sin(ca), sin(el), -cos(el) * cos(ca));
    vec3 fw = normalize(-ro);
    vec3 rt = normalize(cross(vec3(0.05, 1.0, 0.0), fw));
    vec3 up = cross(fw, rt);
    vec3 rd = normalize(fw * 1.8 + rt * uv.x + up * uv.y);
    vec3 sun = normalize(vec3(1.0, 0.3, 0.55));

    // stars
    vec3 col = vec3(0.0);
    vec2 sg = floor(vec2(atan(rd.x, rd.z), asin(rd.y)) * 240.0);
    float sh = fract(sin(dot(sg, vec2(12.9898, 78.233))) * 43758.5453);
    col += vec3(0.8, 0.85, 1.0) * step(0.992, sh) * (sh - 0.992) * 100.0;

    // ring plane y = 0
    float tr = -ro.y / rd.y;
    vec3 rp = ro + rd * tr;
    vec4 ring = tr > 0.0 ? ringAt(length(rp.xz)) : vec4(0.0);
    // planet shadow on the ring
    if (ring.a > 0.0) {
        float sp = sphereHit(rp, sun, vec3(0.0), 1.0);
        float lit = sp > 0.0 ? 0.05 : 1.0;
        float fwd = 0.6 + 0.4 * pow(max(dot(rd, sun), 0.0), 4.0);
        ring.rgb *= lit * fwd * (0.6 + 0.4 * abs(sun.y));
    }

    float th = sphereHit(ro, rd, vec3(0.0), 1.0);
    // the moon on its orbit
    vec3 mc = vec3(3.0 * cos(t * 0.15 + 2.0), 0.25 * sin(t * 0.15), 3.0 * sin(t * 0.15 + 2.0));
    float tm = sphereHit(ro, rd, mc, 0.12);

    vec3 body = vec3(0.0);
    float bodyT = 1e9;
    if (th > 0.0) {
        vec3 p = ro + rd * th;
        vec3 n = p;
        float lat = asin(clamp(n.y, -1.0, 1.0));
        float lon = atan(n.z, n.x) + t * 0.05;
        // bands stirred by noise, drifting at rates that depend on latitude
        float warp = noiseTex(vec2(lon * 0.05 + t * 0.002 * sin(lat * 9.0), lat * 0.08)) - 0.5;
        float warp2 = noiseTex(vec2(lon * 0.15 - t * 0.004, lat * 0.3 + 0.5)) - 0.5;
        float b = lat * 9.0 + warp * 1.6 + warp2 * 0.6;
        vec3 bandA = vec3(0.86, 0.72, 0.52);
        vec3 bandB = vec3(0.6, 0.42, 0.3);
        vec3 bandC = vec3(0.92, 0.88, 0.8);
        vec3 bc = mix(bandA, bandB, 0.5 + 0.5 * sin(b));
        bc = mix(bc, bandC, smoothstep(0.6, 1.0, sin(b * 0.5 + 1.0)) * 0.6);
        // a great storm
        vec2 sd = vec2((lon - 1.0 - t * 0.05) * 2.0, (lat + 0.35) * 5.0);
        sd.x = mod(sd.x + PI * 2.0, PI * 4.0) - PI * 2.0;
        float storm = smoothstep(0.5, 0.0, length(sd) + warp2 * 0.3);
        bc = mix(bc, vec3(0.75, 0.35, 0.2), storm * 0.8);
        float dif = max(dot(n, sun), 0.0);
        // ring shadow on the clouds
        float ts = -p.y / sun.y;
        vec4 rs = ts > 0.0 ? ringAt(length((p + sun * ts).xz)) : vec4(0.0);
        dif *= 1.0 - rs.a * 0.85;
        body = bc * (dif * 1.15 + 0.015);
        body += vec3(0.5, 0.6, 0.8) * pow(1.0 - max(dot(n, -rd), 0.0), 3.0) * (0.1 + 0.5 * dif);
        bodyT = th;
    }
    if (tm > 0.0 && tm < bodyT) {
        vec3 p = ro + rd * tm;
        vec3 n = normalize(p - mc);
        float cr = noiseTex(n.xy * 0.2 + n.z * 0.1);
        float inShadow = sphereHit(p, sun, vec3(0.0), 1.0) > 0.0 ? 0.0 : 1.0;
        body = vec3(0.6, 0.58, 0.55) * (0.6 + 0.4 * cr) * max(dot(n, sun), 0.0) * inShadow + 0.01;
        bodyT = tm;
    }
    if (bodyT < 1e8) col = body;
    // rings are drawn over the body when they are in front of it
    if (ring.a > 0.0 && tr < bodyT) col = mix(col, ring.rgb, ring.a);

    // glare of the sun just off the frame
    float sg2 = max(dot(rd, sun), 0.0);
    col += vec3(1.0, 0.85, 0.6) * pow(sg2, 40.0) * 0.3;

    col = 1.0 - exp(-col * 1.4);
    col *= 0.35 + 0.65 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col *= smoothstep(0.0, 1.0, t);
    gl_FragColor = vec4(col, 1.0);
}
