// Above the clouds: chase view behind the shuttle as it skims a sea of cloud
// under the launch-morning sky, banking, then diving into the deck.
// Dragging the mouse swings the chase camera.

#ifdef GL_ES
precision mediump float;
#endif

float hash12(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

float luma(vec3 c)
{
    return dot(c, vec3(0.299, 0.587, 0.114));
}

// cloud density: the cloud picture keeps its density in alpha. It wraps
// across; down the picture it is read mirrored so no seam shows.
vec2 mirrorV(vec2 p)
{
    return vec2(p.x, 1.0 - abs(fract(p.y * 0.5) * 2.0 - 1.0));
}

float cloudA(vec2 p)
{
    return texture2D(iChannel3, mirrorV(p)).a;
}

float cloudB(vec2 p)
{
    return texture2D(iChannel4, mirrorV(p)).a;
}

float sdBox(vec2 p, vec2 b)
{
    vec2 d = abs(p) - b;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

// the orbiter from behind: fuselage, wings with a little dihedral, fin,
// engine pods and three engine bells (returned as distances in bells)
float orbiterRear(vec2 p, out vec3 bells, out float under)
{
    float body = sdBox(p - vec2(0.0, 0.005), vec2(0.07, 0.045)) - 0.04;
    // delta wing seen from behind and a little above: its upper surface
    // shows as a wedge, widest at the root
    vec2 w = vec2(abs(p.x), p.y + 0.055 - abs(p.x) * 0.06);
    float top = mix(0.07, 0.008, clamp(w.x / 0.44, 0.0, 1.0));
    float wing = max(max(w.y - top, -w.y - 0.012), w.x - 0.44);
    float fh = clamp((p.y - 0.07) / 0.17, 0.0, 1.0);
    float fin = max(abs(p.x) - mix(0.022, 0.008, fh), abs(p.y - 0.155) - 0.085);
    float pods = length((vec2(abs(p.x), p.y) - vec2(0.08, 0.055)) * vec2(1.0, 1.35)) - 0.038;
    float flap = sdBox(p - vec2(0.0, -0.075), vec2(0.06, 0.012));
    float d = min(min(body, wing), min(min(fin, pods), flap));
    bells = vec3(length(p - vec2(0.0, 0.035)), length(vec2(abs(p.x), p.y) - vec2(0.042, -0.018)), 0.0);
    // black tiles on the belly and on the underside of the wings
    float wingMid = -0.055 + abs(p.x) * 0.06;
    under = max(smoothstep(-0.03, -0.05, p.y) * step(abs(p.x), 0.12), smoothstep(0.0, -0.006, p.y - wingMid) * step(0.1, abs(p.x)));
    return d;
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;
    float px = 1.0 / res.y;

    // chase camera; the mouse swings it while a button is held
    float held = step(0.5, iMouse.x + iMouse.y);
    vec2 m = held * (iMouse.xy / res - 0.5);
    float yaw = 0.15 * sin(t * 0.9) + m.x * 1.2;
    float pitch = -0.22 + m.y * 0.5;
    // turbulence from the noise tile jolts the chase camera
    vec2 buffet = texture2D(iChannel0, vec2(t * 0.35, 0.2)).rg - 0.5;
    float roll = 0.22 * sin(t * 1.4 + 0.5) + buffet.x * 0.08;
    pitch += buffet.y * 0.04;

    vec2 ruv = mat2(cos(roll), -sin(roll), sin(roll), cos(roll)) * uv;
    vec3 rd = normalize(vec3(ruv, 1.5));
    rd.yz = mat2(cos(pitch), -sin(pitch), sin(pitch), cos(pitch)) * rd.yz;
    rd.xz = mat2(cos(yaw), -sin(yaw), sin(yaw), cos(yaw)) * rd.xz;

    float speed = 7.0;
    vec3 ro = vec3(1.5 * sin(t * 0.7), 2.2 - 1.6 * smoothstep(2.2, 3.0, t), t * speed);
    vec3 sunDir = normalize(vec3(0.0, 0.06, 1.0));

    // sky: the launch-morning picture spread over the view
    // (the open sky right of the sun, above the horizon line of the picture)
    vec2 skyUV = vec2(0.7 + atan(rd.x, rd.z) * 0.25, 0.26 + max(rd.y, 0.0) * 1.1);
    vec3 sky = texture2D(iChannel1, vec2(skyUV.x, 1.0 - clamp(skyUV.y, 0.26, 0.98))).rgb;
    vec3 horizon = texture2D(iChannel1, vec2(0.75, 1.0 - 0.3)).rgb;
    sky = mix(sky, vec3(0.6, 0.7, 0.85), 0.15);
    sky += vec3(1.0, 0.9, 0.7) * pow(max(dot(rd, sunDir), 0.0), 40.0) * 0.6;
    vec3 col = sky;

    // sea of cloud below: two sheets from the cloud picture at different scales
    float deckT = rd.y < -0.001 ? -ro.y / rd.y : -1.0;
    if (deckT > 0.0)
    {
        vec3 gp = ro + rd * deckT;
        vec2 c = gp.zx * vec2(0.012, 0.02);
        vec4 ca = texture2D(iChannel3, mirrorV(c));
        vec4 cb = texture2D(iChannel4, mirrorV(c * 0.6 + vec2(0.37, 0.21)));
        float den = max(ca.a, cb.a * 0.9) * 0.8 + cloudB(c * 2.7 + vec2(t * 0.004, 0.3)) * 0.3;
        // fine noise erodes the cloud edges
        den *= 0.75 + 0.5 * texture2D(iChannel0, c * 6.0).r;
        float lit = mix(cb.r, ca.r, step(cb.a * 0.9, ca.a)) * 1.05;
        // far below the gaps: sea and land in a blue haze
        float land = smoothstep(0.55, 0.8, texture2D(iChannel0, c * 0.7).r);
        vec3 deep = mix(vec3(0.08, 0.16, 0.28), vec3(0.16, 0.2, 0.14), land);
        deep = mix(deep, horizon * 0.5, 0.35);
        vec3 top = mix(vec3(1.0, 0.97, 0.92), horizon + 0.3, 0.25);
        vec3 cloud = mix(deep, top * lit, smoothstep(0.2, 0.8, den));
        float fog = 1.0 - exp(-deckT * 0.012);
        col = mix(cloud, mix(horizon, sky, 0.5), fog);
    }

    // wisps overhead that stream past the camera
    float wispT = rd.y > 0.001 ? (3.2 - ro.y) / rd.y : -1.0;
    if (wispT > 0.0)
    {
        vec3 wp = ro + rd * wispT;
        float w = cloudB(wp.zx * 0.03 + 0.5);
        col = mix(col, vec3(1.0), smoothstep(0.5, 0.9, w) * exp(-wispT * 0.03) * 0.7);
    }

    // the shuttle, centred low in frame, banking with the camera roll
    vec2 sp = uv - vec2(0.0, -0.14);
    float sroll = -roll * 1.4;
    sp = mat2(cos(sroll), -sin(sroll), sin(sroll), cos(sroll)) * sp;
    sp /= 0.75;
    vec3 bells;
    float under;
    float d = orbiterRear(sp, bells, under);
    float mask = smoothstep(px * 2.0, -px * 0.5, d);
    vec3 tiles = texture2D(iChannel6, sp * 2.5 + 0.5).rgb;
    vec3 white = vec3(0.86, 0.86, 0.84) * (0.85 + 0.15 * smoothstep(-0.02, 0.08, sp.y));
    vec3 black = tiles * 0.35 + 0.02;
    vec3 hull = mix(white, black, under);
    // sun from the upper right, rim light along the top edges
    hull *= 0.8 + 0.2 * smoothstep(-0.2, 0.3, sp.x + sp.y);
    hull += vec3(1.0, 0.95, 0.85) * smoothstep(-0.012, 0.0, d) * step(0.0, sp.y) * 0.25;
    col = mix(col, hull, mask);
    // engine bells: dark rims with hot cores, plus heat glow
    float flick = 0.85 + 0.15 * sin(t * 53.0) * sin(t * 31.0);
    float rim = smoothstep(0.004, 0.0, abs(bells.x - 0.028)) + smoothstep(0.004, 0.0, abs(bells.y - 0.024));
    col = mix(col, vec3(0.05), rim * mask * 0.8);
    float eng = smoothstep(0.024, 0.0, bells.x) + smoothstep(0.02, 0.0, bells.y);
    col += vec3(1.0, 0.75, 0.5) * eng * 1.2 * flick;
    col += vec3(1.0, 0.55, 0.3) * (0.01 / (min(bells.x, bells.y) * min(bells.x, bells.y) * 80.0 + 0.04)) * 0.25 * flick;

    // punching through a cloud at the end of the pass
    float wipe = smoothstep(2.5, 2.95, t);
    float puff = cloudA(uv * 0.3 + vec2(0.0, t * 0.2));
    col = mix(col, vec3(0.95, 0.96, 1.0), clamp(wipe * (0.7 + 0.6 * puff), 0.0, 1.0));

    // speed streak grain, grade, vignette, quick fade in
    col = pow(col, vec3(1.05, 1.0, 0.95));
    col *= 1.0 - 0.45 * dot(uv, uv);
    col *= smoothstep(0.0, 0.25, t);
    col += (hash12(gl_FragCoord.xy + t) - 0.5) / 255.0;

    gl_FragColor = vec4(col, 1.0);
}
