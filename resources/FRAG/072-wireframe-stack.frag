// Target analysis: the wireframe (unit 1) is projected as a stack of glowing
// depth slices that sway with the camera, over interference from unit 2;
// at the end the slices collapse into one sharp, locked image.

float hash12(vec2 p)
{
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}

float wire(vec2 uv)
{
    vec2 e = step(vec2(0.0), uv) * step(uv, vec2(1.0));
    vec3 c = texture2D(iChannel1, vec2(uv.x, 1.0 - uv.y)).rgb;
    return max(c.r, max(c.g, c.b)) * e.x * e.y;
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = gl_FragCoord.xy / res;
    vec2 c = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;

    // collapse of the slices into one image from 2.8 s
    float lock = smoothstep(2.8, 3.8, t);
    float spread = 0.06 * (1.0 - lock) * smoothstep(0.0, 0.6, t);
    vec2 sway = vec2(sin(t * 1.3), cos(t * 0.9) * 0.6) * (1.0 - lock);

    vec3 col = vec3(0.0);
    // interference from the second picture, scrolling upwards
    vec3 noiseTex = texture2D(iChannel2, vec2(uv.x * 1.5, 1.0 - uv.y * 0.9 + t * 0.35)).rgb;
    float interf = dot(noiseTex, vec3(0.333));
    col += vec3(0.02, 0.06, 0.04) * (0.4 + interf);
    float band = smoothstep(0.0, 0.02, abs(fract(uv.y * 3.0 - t * 0.7) - 0.5) - 0.47);
    col += vec3(0.0, 0.08, 0.05) * (1.0 - band);

    // depth slices: each one scaled and shifted by its depth
    float total = 0.0;
    for (int i = 0; i < 7; i++) {
        float z = (float(i) - 3.0);
        float k = 1.0 + z * spread;
        vec2 p = c / k + sway * z * spread * 0.35;
        vec2 puv = p / vec2(res.x / res.y, 1.0) * 1.02 + 0.5;
        puv.x += (interf - 0.5) * 0.006 * (1.0 - lock);
        float w = wire(puv);
        float hue = float(i) / 6.0;
        vec3 lc = mix(vec3(0.2, 1.0, 0.55), vec3(1.0, 0.75, 0.25), hue);
        lc = mix(lc, vec3(0.6, 1.0, 0.8), lock);
        float fall = 1.0 - abs(z) / 4.0;
        col += lc * w * mix(0.35 * fall, 0.2, lock);
        total += w;
    }
    // the locked image is drawn crisp on top
    vec2 puv0 = c / vec2(res.x / res.y, 1.0) * 1.02 + 0.5;
    float w0 = wire(puv0);
    float halo = 0.0;
    for (int j = 0; j < 6; j++) {
        float a = float(j) * 1.0472;
        halo += wire(puv0 + vec2(cos(a), sin(a)) * 0.004);
    }
    col += vec3(0.6, 1.0, 0.8) * (w0 * 1.2 + halo * 0.15) * lock;
    // lock flash
    col += vec3(0.5, 1.0, 0.7) * exp(-pow((t - 3.8) * 3.0, 2.0)) * 0.25;

    // target reticle that shrinks onto the centre and locks
    float rr = mix(0.45, 0.16, smoothstep(0.3, 3.8, t));
    float d = length(c);
    float ring = smoothstep(0.004, 0.0, abs(d - rr));
    float ang = atan(c.y, c.x);
    float dash = step(0.0, sin(ang * 4.0 + t * (2.0 - 2.0 * lock)));
    vec3 retCol = mix(vec3(0.3, 1.0, 0.6), vec3(1.0, 0.4, 0.2), lock);
    col += retCol * ring * dash * 0.8;
    float cross1 = smoothstep(0.002, 0.0, abs(c.x)) * step(rr + 0.02, abs(c.y)) * step(abs(c.y), rr + 0.09);
    float cross2 = smoothstep(0.002, 0.0, abs(c.y)) * step(rr + 0.02, abs(c.x)) * step(abs(c.x), rr + 0.09);
    col += retCol * (cross1 + cross2) * 0.8;

    // scanlines, flicker, vignette
    col *= 0.85 + 0.15 * sin(gl_FragCoord.y * 2.1);
    col *= 0.92 + 0.08 * hash12(vec2(floor(t * 24.0), 7.0));
    col *= smoothstep(0.0, 0.4, t) * (1.0 - 0.6 * smoothstep(4.2, 4.5, t));
    col *= 0.45 + 0.55 * pow(16.0 * uv.x * uv.y * (1.0 - uv.x) * (1.0 - uv.y), 0.35);
    col = 1.0 - exp(-col * 1.6);
    gl_FragColor = vec4(col, 1.0);
}
