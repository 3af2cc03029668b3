// Turbine shaft: the camera descends a concrete intake shaft toward a giant
// fan, its blades spinning up into a blur; light cuts through the gaps and
// the camera slips through the blades with a whoosh into the glare beyond.
// Dragging the mouse shifts the view.

#define PI  3.14159265
#define TAU 6.2831853

float hash12(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

// rotation angle of the fan: spins up, the integral of a rising speed
float fanAngle(float t)
{
    return 0.6 * t + 1.1 * t * t * 0.5 * smoothstep(0.0, 6.0, t) + 0.3;
}

float fanSpeed(float t)
{
    return (fanAngle(t + 0.01) - fanAngle(t - 0.01)) / 0.02;
}

// blade coverage at polar position (rho in 0..1 of the fan radius), with
// angular motion blur of width blur (radians)
float blades(float a, float rho, float rot, float blur, out float across)
{
    float n = 7.0;
    float twist = 0.45 * rho;
    float ab = a - rot - twist;
    float sector = TAU / n;
    float f = mod(ab, sector) / sector - 0.5;
    float dA = abs(f) * sector;
    float halfW = mix(0.34, 0.26, rho);
    across = f * sector / halfW;
    float soft = max(blur, 0.004 / max(rho, 0.05));
    float cov = smoothstep(halfW + soft, halfW - soft, dA);
    // blurred blades smear their coverage over the swept angle
    return cov * mix(1.0, halfW * 2.0 / (halfW * 2.0 + blur), step(0.02, blur));
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;
    float px = 1.0 / res.y;

    float held = step(0.5, iMouse.x + iMouse.y);
    vec2 look = held * (iMouse.xy / res - 0.5) * 0.4;
    vec2 q = uv - look * 0.5 + 0.01 * vec2(sin(t * 0.7), cos(t * 0.5));

    // camera travel down the shaft; the fan plane is reached at tCross
    float tCross = 4.9;
    float camZ = 2.0 * t + 2.2 * smoothstep(2.5, tCross, t) * (t - 2.5);
    float fanZ = 2.0 * tCross + 2.2 * (tCross - 2.5);
    float toFan = fanZ - camZ;

    float r = length(q);
    float a = atan(q.y, q.x);
    float focal = 1.0;
    float shaftR = 1.0;

    // depth of the shaft wall seen at this pixel
    float wallZ = shaftR * focal / max(r, 1e-3);
    vec3 col = vec3(0.0);

    // concrete wall: the picture wrapped around the shaft, with ring seams and lamps
    float wz = wallZ + camZ;
    vec2 wuv = vec2(a / TAU * 3.0, wz * 0.18);
    vec3 wall = texture2D(iChannel3, vec2(wuv.x, 1.0 - wuv.y)).rgb;
    // far down the shaft the texture is squeezed into a few pixels: fade it to its mean tone
    wall = mix(vec3(0.45), wall, exp(-wallZ * 0.12));
    wall = mix(vec3(dot(wall, vec3(0.33))), wall, 0.6) * vec3(0.85, 0.88, 0.95);
    float seam = smoothstep(0.03, 0.0, abs(fract(wz * 0.5) - 0.5) - 0.47);
    wall *= 1.0 - 0.5 * seam;
    float lampRing = smoothstep(0.025, 0.0, abs(fract(wz * 0.125 + 0.25) - 0.5));
    float lampSeg = smoothstep(0.0, 0.05, fract(a / TAU * 12.0) - 0.7) * smoothstep(0.0, 0.05, 0.95 - fract(a / TAU * 12.0));
    float lampOn = smoothstep(0.2, 1.0, t - floor(wz * 0.125) * 0.15);
    // light falling on the wall from the glow beyond the fan
    float glowReach = exp(-max(fanZ - wz, 0.0) * 0.12);
    vec3 wallLit = wall * (0.16 + 0.9 * glowReach * vec3(1.0, 0.9, 0.75)) + vec3(1.0, 0.85, 0.6) * lampRing * lampSeg * lampOn * 1.5;
    wallLit += wall * vec3(1.0, 0.8, 0.6) * lampRing * 0.4;
    float wallFog = exp(-wallZ * 0.06);
    col = wallLit * wallFog;

    // the camera drifts off the axis toward mid-blade height, so the fan axis
    // slides away on screen as it comes close
    float offAxis = 0.55 * smoothstep(1.0, tCross, t);
    vec2 fq = q + vec2(offAxis * focal / max(toFan, 0.05), 0.0);
    float fr = length(fq);
    float fa = atan(fq.y, fq.x);
    // the fan disc covers fr < rFan on screen while it is in front
    float rFan = shaftR * focal / max(toFan, 1e-3);
    float rot = fanAngle(t);
    float blur = clamp(fanSpeed(t) * 0.012, 0.0, 0.22);
    vec3 beyond = vec3(1.0, 0.92, 0.8) * 1.2;
    if (toFan > 0.0 && fr < rFan)
    {
        float rho = fr / rFan;
        float across;
        float cov = blades(fa, rho, rot, blur, across);
        // blade shading: a bright glossy band along each blade, darker edges
        float shine = exp(-pow(across * 1.6 - 0.3, 2.0) * 4.0);
        vec3 metal = vec3(0.22, 0.24, 0.27) * (0.6 + 0.4 * rho) + vec3(0.9, 0.85, 0.75) * shine * 0.35;
        metal *= 0.6 + 0.4 * texture2D(iChannel0, vec2(rho * 0.5, across * 0.1 + 0.3)).r;
        // gaps show the glare of the chamber beyond
        vec3 gap = beyond * (0.35 + 0.45 * smoothstep(1.0, 0.3, rho));
        vec3 fanCol = mix(gap, metal, cov);
        // hub and its rotating bolts
        float hub = smoothstep(0.16 + 2.0 * px / rFan, 0.16, rho);
        float bolts = smoothstep(0.012, 0.0, abs(rho - 0.1)) * step(0.5, fract((fa - rot) / TAU * 8.0));
        fanCol = mix(fanCol, vec3(0.12, 0.13, 0.15) + vec3(0.5) * bolts, hub);
        // outer housing ring
        float housing = smoothstep(0.95, 0.97, rho);
        fanCol = mix(fanCol, vec3(0.1, 0.1, 0.12), housing);
        float fanFog = exp(-toFan * 0.06);
        col = mix(col, fanCol * fanFog, smoothstep(rFan, rFan - 2.0 * px, fr));
    }

    // light shafts through the blade gaps toward the camera
    if (toFan > 0.0)
    {
        float shafts = 0.0;
        for (int i = 0; i < 3; i++)
        {
            float rr = 0.35 + 0.25 * float(i);
            float across;
            shafts += 1.0 - blades(fa, rr, rot, blur, across);
        }
        float dust = texture2D(iChannel0, vec2(a / TAU * 2.0, r * 0.3 - t * 0.05)).r;
        col += vec3(1.0, 0.85, 0.6) * shafts / 3.0 * smoothstep(rFan * 0.2, rFan * 1.6, fr) * exp(-fr * 1.2) * 0.25 * (0.6 + 0.8 * dust) * smoothstep(0.5, 2.5, t);
    }

    // beyond the fan: white-out glare
    float after = smoothstep(tCross, tCross + 0.6, t);
    col = mix(col, beyond * (1.0 + 0.5 * exp(-r * 3.0)), after * 0.85);

    // airborne dust flecks in the shaft
    vec2 fp = q * 7.0 + vec2(0.0, t * 0.3);
    vec2 fc = floor(fp);
    float fh = hash12(fc);
    float fleck = smoothstep(0.05, 0.0, length(fract(fp) - 0.5 - (vec2(fh, hash12(fc + 1.3)) - 0.5) * 0.6)) * step(0.93, fh);
    col += vec3(1.0, 0.9, 0.7) * fleck * 0.3 * smoothstep(1.0, 3.0, t);

    // grade, vignette, fade in
    col = 1.0 - exp(-col * 1.3);
    col *= 1.0 - 0.4 * dot(uv, uv);
    col *= smoothstep(0.0, 0.8, t);
    col += (hash12(gl_FragCoord.xy + t) - 0.5) / 255.0;

    gl_FragColor = vec4(col, 1.0);
}
