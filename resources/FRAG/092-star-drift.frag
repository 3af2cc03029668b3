// Star drift: seen through the bridge window, the shuttle leaves orbit and
// accelerates through a tunnel of streaking stars and nebula gas, then drops
// out of the rush with a flash. The monitor wall behind the crew shows as a
// faint reflection in the glass.

#define TAU 6.2831853

float hash12(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * vec3(0.1031, 0.1030, 0.0973));
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

vec2 hash22(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * vec3(0.1031, 0.1030, 0.0973));
    q += dot(q, q.yzx + 33.33);
    return fract((q.xx + q.yz) * q.zy);
}

// noise read from the small tiling texture, two taps blended for smoothness
float texNoise(vec2 p)
{
    return texture2D(iChannel0, p).r * 0.6 + texture2D(iChannel0, p * 2.03 + 0.37).r * 0.4;
}

// noise around the flight axis at low angular frequency without a seam:
// two copies whose wrap lines sit on opposite sides, each faded out at its own
float ringNoise(float a, float v, float k)
{
    float b = a > 0.0 ? a - 3.14159265 : a + 3.14159265;
    float n1 = texNoise(vec2(a / TAU * k, v));
    float n2 = texNoise(vec2(b / TAU * k + 0.5, v + 0.37));
    return mix(n1, n2, smoothstep(0.25, 0.75, abs(a) / 3.14159265));
}

// distance travelled along the tunnel: the integral of a speed ramp
float travelled(float t)
{
    float cruise = 0.25 * t;
    float boost = 2.6 * max(t - 1.2, 0.0) * smoothstep(1.2, 4.0, t);
    float brake = -1.8 * max(t - 5.2, 0.0) * max(t - 5.2, 0.0);
    return cruise + boost + brake;
}

float speedAt(float t)
{
    return (travelled(t + 0.01) - travelled(t - 0.01)) / 0.02;
}

// one layer of streaked stars at its own depth
vec3 starLayer(vec2 uv, float layer, float travel, float spd)
{
    float z = fract(layer * 0.1618 + travel * 0.35 + layer / 6.0);
    float depth = mix(14.0, 0.25, z);
    float fade = smoothstep(0.0, 0.25, z) * smoothstep(1.0, 0.85, z);
    vec2 p = uv * depth + layer * 17.31;
    vec2 cell = floor(p);
    vec2 f = fract(p) - 0.5;
    vec2 rnd = hash22(cell);
    vec2 off = f - (rnd - 0.5) * 0.4;
    // streak along the radial direction of the screen
    vec2 dir = normalize(uv + 1e-4);
    float along = dot(off, dir);
    float across = dot(off, vec2(-dir.y, dir.x));
    float len = min(spd * z * z * 0.2, 0.28);
    along = max(abs(along + len * 0.5) - len * 0.5, 0.0);
    // distance in screen units, so that near stars stay thin
    float d = length(vec2(along, across)) / depth;
    float size = 0.0015 + 0.0025 * rnd.x + 0.002 * z;
    float aa = 1.5 / iResolution.y;
    float core = smoothstep(size + aa, size - aa * 0.5, d);
    float halo = 0.00004 / (d * d + 0.0002) * (0.5 + z);
    float pick = hash12(cell + 3.7);
    float keep = step(0.72, pick) * (0.25 + 3.0 * (pick - 0.72) * (pick - 0.72) * 10.0);
    vec3 tint = mix(vec3(0.65, 0.8, 1.0), vec3(1.0, 0.85, 0.7), rnd.y);
    return tint * (core + halo) * keep * fade;
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    float travel = travelled(t);
    float spd = speedAt(t);

    // gentle camera roll and sway
    float roll = 0.15 * sin(t * 0.6) + 0.05 * t;
    uv = mat2(cos(roll), -sin(roll), sin(roll), cos(roll)) * uv;
    uv += 0.02 * vec2(sin(t * 1.3), cos(t * 0.9)) * smoothstep(1.0, 3.0, t);

    float r = length(uv);
    float a = atan(uv.y, uv.x);

    // nebula tunnel: the picture wrapped round the flight axis
    float tunnelV = 0.35 / (r + 0.08) + travel * 0.6;
    float warp = ringNoise(a, tunnelV * 0.03, 0.4);
    vec3 neb = mix(vec3(0.3, 0.2, 0.6), vec3(0.2, 0.6, 0.8), ringNoise(a + warp, tunnelV * 0.05, 0.25));
    float gas = ringNoise(a + warp * 0.6, tunnelV * 0.02 + warp * 0.03, 0.3);
    gas = smoothstep(0.4, 0.75, gas);
    float hue = ringNoise(a, tunnelV * 0.015, 0.15);
    vec3 gasCol = mix(vec3(0.25, 0.06, 0.35), vec3(0.05, 0.45, 0.65), smoothstep(0.35, 0.65, hue));
    gasCol = mix(gasCol, vec3(0.8, 0.35, 0.15), smoothstep(0.5, 0.8, gas * hue));
    vec3 col = mix(gasCol, neb * vec3(0.7, 0.8, 1.1), 0.55) * gas;
    col *= smoothstep(0.02, 0.5, r) * (0.35 + 0.25 * smoothstep(1.0, 4.0, spd));

    // deep background dust
    col += vec3(0.04, 0.05, 0.09) * texNoise(uv * 0.4 + 0.1 * travel);

    // star layers
    for (int i = 0; i < 6; i++)
    {
        col += starLayer(uv, float(i), travel, spd) * 1.1;
    }

    // radial speed lines at full burn
    float lines = hash12(vec2(floor(a * 90.0 / TAU), 1.0));
    float lineMove = fract(lines * 7.0 - travel * (0.8 + lines));
    float streak = smoothstep(0.97, 1.0, lines) * smoothstep(0.0, 0.3, lineMove) * smoothstep(1.0, 0.4, lineMove);
    col += vec3(0.5, 0.7, 1.0) * streak * smoothstep(0.1, 0.8, r) * smoothstep(2.0, 5.0, spd) * 0.6;

    // glow of the vanishing point
    col += vec3(0.6, 0.7, 1.0) * 0.015 / (r * r + 0.01) * (0.3 + 0.1 * spd);

    // drop out of the rush: flash and a distant sun-lit limb appears
    float flash = exp(-12.0 * abs(t - 5.35)) * step(4.8, t);
    col += vec3(0.9, 0.95, 1.0) * flash * (1.2 - r);
    float limb = smoothstep(5.25, 6.0, t);
    vec2 pc = uv - vec2(0.62, -0.62);
    float pr = length(pc);
    float disc = smoothstep(0.6 + 1.5 / res.y, 0.6, pr) * limb;
    vec2 pn2 = pc / 0.6;
    vec3 pn = vec3(pn2, sqrt(max(1.0 - dot(pn2, pn2), 0.0)));
    float lit = max(dot(pn, normalize(vec3(-0.8, 0.6, 0.25))), 0.0);
    vec3 ground = mix(vec3(0.02, 0.04, 0.08), vec3(0.25, 0.45, 0.7), lit) * (0.7 + 0.3 * texNoise(pn2 * 0.5 + 0.2));
    float fres = pow(1.0 - pn.z, 3.0);
    col = mix(col, ground + vec3(0.3, 0.6, 1.0) * fres * (0.3 + lit), disc);
    col += vec3(0.2, 0.45, 0.9) * exp(-abs(pr - 0.6) * 25.0) * limb * (0.3 + smoothstep(0.2, -0.6, pc.x + pc.y * -0.5));

    // reflection of the lit monitor wall in the window, soft and faint
    vec2 ruv = gl_FragCoord.xy / res;
    vec2 rq = vec2(1.0 - ruv.x, 1.0 - ruv.y) * 0.9 + 0.05;
    vec3 refl = texture2D(iChannel3, rq + vec2(0.003, 0.0)).rgb + texture2D(iChannel3, rq - vec2(0.003, 0.002)).rgb;
    col += refl * 0.5 * (0.045 + 0.03 * smoothstep(0.3, 1.0, r)) * (1.0 - 0.7 * flash);

    // grade, vignette and fade in from black
    col = col / (1.0 + col * 0.6);
    col = pow(col, vec3(0.9, 0.95, 1.0));
    col *= 1.0 - 0.45 * dot(uv * 0.9, uv * 0.9);
    col *= smoothstep(0.0, 0.8, t);
    col += (hash12(gl_FragCoord.xy + t) - 0.5) / 255.0;

    gl_FragColor = vec4(col, 1.0);
}
