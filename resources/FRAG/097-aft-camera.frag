// Aft camera: the feed from a camera under the shuttle's belly, looking back
// past the heat-shield tiles at the smoke column falling away below while
// the engines roar. A warning frame blinks over the feed, which breaks up as
// the shuttle punches on.

#ifdef GL_ES
precision mediump float;
#endif

float hash12(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

float vnoise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash12(i), hash12(i + vec2(1.0, 0.0)), f.x),
               mix(hash12(i + vec2(0.0, 1.0)), hash12(i + vec2(1.0, 1.0)), f.x), f.y);
}

// the camera image before the feed effects
vec3 feed(vec2 uv, float t, vec2 res)
{
    // the smoke picture falls away: zoom out from the column's base
    float climb = smoothstep(0.0, 4.0, t);
    float zoom = mix(0.45, 1.0, climb);
    vec2 shimmer = vec2(vnoise(uv * 18.0 + vec2(0.0, t * 6.0)), vnoise(uv * 18.0 + vec2(t * 5.0, 3.0))) - 0.5;
    vec2 puv = vec2(0.5, 0.62) + (uv - vec2(0.5, 0.5)) * zoom + shimmer * 0.006;
    puv.x += 0.02 * sin(t * 0.7);
    vec3 scene = texture2D(iChannel1, vec2(puv.x, 1.0 - puv.y)).rgb;

    // engine plume: hot core streaming down from the nozzles at the top
    vec2 nz = uv - vec2(0.5, 0.78);
    float plume = exp(-abs(nz.x) * 14.0 / (1.0 + max(-nz.y, 0.0) * 3.0)) * smoothstep(0.1, -0.05, nz.y) * exp(-max(-nz.y, 0.0) * 1.5);
    float flick = 0.85 + 0.15 * vnoise(vec2(t * 40.0, uv.y * 10.0));
    scene += vec3(1.0, 0.7, 0.4) * plume * 1.2 * flick;
    scene += vec3(1.0, 0.95, 0.85) * pow(plume, 4.0) * flick;

    // belly of the shuttle across the top: the tile picture receding to a horizon
    float horizon = 0.72;
    if (uv.y > horizon)
    {
        float dy = uv.y - horizon;
        float z = 0.08 / dy;
        vec2 tuv = vec2((uv.x - 0.5) * z * 2.0, z + t * 0.0);
        vec3 tiles = texture2D(iChannel6, tuv * 0.35 + 0.5).rgb;
        float glow = exp(-abs(uv.x - 0.5) * 3.0) * smoothstep(horizon, horizon + 0.1, uv.y) * (0.6 + 0.4 * flick);
        vec3 belly = tiles * (0.6 + 1.4 * glow * vec3(1.0, 0.7, 0.45));
        belly = mix(belly, vec3(0.05), smoothstep(0.3, 2.5, z));
        // dark nozzle rims at the edge of the belly
        float rim = smoothstep(0.012, 0.0, abs(dy - 0.006));
        belly = mix(belly, vec3(0.02), rim);
        scene = mix(scene, belly, smoothstep(horizon, horizon + 0.004, uv.y));
    }
    return scene;
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = gl_FragCoord.xy / res;
    float t = iGlobalTime;

    // engine vibration shakes the camera
    vec2 shake = (vec2(vnoise(vec2(t * 30.0, 1.0)), vnoise(vec2(2.0, t * 27.0))) - 0.5) * 0.006;

    // the feed breaks up toward the end: tearing lines and block shifts
    float breakup = smoothstep(3.2, 3.95, t);
    float lineN = hash12(vec2(floor(uv.y * 60.0), floor(t * 24.0)));
    float tear = step(1.0 - breakup * 0.6, lineN) * (lineN - 0.5) * 0.15;
    vec2 fuv = uv + shake + vec2(tear, 0.0);

    // three slightly offset reads give the camera's colour fringing
    vec3 col;
    col.r = feed(fuv + vec2(0.0015, 0.0), t, res).r;
    col.g = feed(fuv, t, res).g;
    col.b = feed(fuv - vec2(0.0015, 0.0), t, res).b;

    // warning frame over the feed: its alpha blinks with the alarm
    vec4 warn = texture2D(iChannel3, vec2(uv.x, 1.0 - uv.y));
    vec4 ghost = texture2D(iChannel4, vec2(0.5 + (uv.x - 0.5) * 0.985, 1.0 - (0.5 + (uv.y - 0.5) * 0.985)));
    float blink = step(0.45, fract(t * 2.2));
    col = mix(col, warn.rgb, warn.a * blink * 0.85);
    col += ghost.rgb * ghost.a * blink * 0.25;

    // camera feed look: scanlines, grain, rolling bar, vignette
    col *= 0.88 + 0.12 * sin(gl_FragCoord.y * 3.14159);
    col += (hash12(gl_FragCoord.xy + fract(t * 13.0) * 100.0) - 0.5) * (0.06 + 0.3 * breakup);
    float roll = smoothstep(0.0, 0.04, abs(fract(uv.y + t * 0.25) - 0.5) - 0.02);
    col *= 0.9 + 0.1 * roll;
    vec2 vq = uv - 0.5;
    col *= 1.0 - 1.2 * dot(vq, vq);
    // a timestamp strip along the bottom
    float strip = step(uv.y, 0.05);
    col = mix(col, col * 0.3 + vec3(0.05, 0.08, 0.05), strip * 0.7);
    float digitsOn = step(0.3, fract(uv.x * 40.0)) * step(uv.x, 0.3) * step(0.015, uv.y) * step(uv.y, 0.035) * step(0.5, hash12(vec2(floor(uv.x * 40.0), floor(t * 8.0))));
    col += vec3(0.4, 1.0, 0.5) * digitsOn * strip * 0.7;

    // switch on from black, break to static at the cut
    col = mix(col, vec3(hash12(gl_FragCoord.xy * 0.37 + t) * 0.6), smoothstep(3.8, 4.0, t));
    col *= smoothstep(0.0, 0.3, t);

    gl_FragColor = vec4(max(col, 0.0), 1.0);
}
