// Long haul: after the beep the ship settles into its long cruise. It glides
// past a ringed gas giant and its moon in front of a deep nebula, while the
// navigation strip counts the journey down to the destination star.

#define PI 3.14159265

float hash12(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

float noiseTex(vec2 p)
{
    return texture2D(iChannel0, p).r;
}

float fbm(vec2 p)
{
    float v = 0.0;
    float a = 0.5;
    for (int i = 0; i < 4; i++)
    {
        v += a * noiseTex(p);
        p = p * 2.03 + vec2(0.17, 0.29);
        a *= 0.5;
    }
    return v;
}

float sdBox(vec2 p, vec2 b)
{
    vec2 d = abs(p) - b;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

float sdSegment(vec2 p, vec2 a, vec2 b)
{
    vec2 pa = p - a;
    vec2 ba = b - a;
    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h);
}

// seven-segment digit; segment flags are read from a decimal code
float digit(vec2 p, float d)
{
    float code = 0.0;
    if (d < 0.5) code = 1111110.0;
    else if (d < 1.5) code = 110000.0;
    else if (d < 2.5) code = 1101101.0;
    else if (d < 3.5) code = 1111001.0;
    else if (d < 4.5) code = 110011.0;
    else if (d < 5.5) code = 1011011.0;
    else if (d < 6.5) code = 1011111.0;
    else if (d < 7.5) code = 1110000.0;
    else if (d < 8.5) code = 1111111.0;
    else code = 1111011.0;
    // segments a b c d e f g, from the highest decimal place down
    float dist = 1e5;
    vec2 A[7];
    vec2 B[7];
    A[0] = vec2(-0.3, 0.5);  B[0] = vec2(0.3, 0.5);
    A[1] = vec2(0.3, 0.5);   B[1] = vec2(0.3, 0.0);
    A[2] = vec2(0.3, 0.0);   B[2] = vec2(0.3, -0.5);
    A[3] = vec2(-0.3, -0.5); B[3] = vec2(0.3, -0.5);
    A[4] = vec2(-0.3, -0.5); B[4] = vec2(-0.3, 0.0);
    A[5] = vec2(-0.3, 0.0);  B[5] = vec2(-0.3, 0.5);
    A[6] = vec2(-0.3, 0.0);  B[6] = vec2(0.3, 0.0);
    float place = 1000000.0;
    for (int s = 0; s < 7; s++)
    {
        float on = mod(floor(code / place), 10.0);
        if (on > 0.5) dist = min(dist, sdSegment(p, A[s] * 0.9, B[s] * 0.9));
        place /= 10.0;
    }
    return dist;
}

// side view of the long-range ship: spine, ring modules, bridge and drive
float shipShape(vec2 p, out float lights, out vec2 drive)
{
    float d = sdBox(p - vec2(0.0, 0.0), vec2(0.42, 0.012));
    d = min(d, sdBox(p - vec2(0.45, 0.0), vec2(0.05, 0.022)) - 0.01);
    // tapered bow
    vec2 q = p - vec2(0.52, 0.0);
    d = min(d, max(abs(q.y) - 0.03 * (1.0 - q.x / 0.12), abs(q.x - 0.06) - 0.06));
    // habitat rings
    for (int i = 0; i < 3; i++)
    {
        float x = -0.05 + float(i) * 0.12;
        d = min(d, sdBox(p - vec2(x, 0.0), vec2(0.022, 0.06)) - 0.006);
    }
    // cargo pods
    d = min(d, sdBox(p - vec2(-0.22, 0.0), vec2(0.09, 0.032)) - 0.004);
    // drive block with a flared bell
    d = min(d, sdBox(p - vec2(-0.43, 0.0), vec2(0.04, 0.045)) - 0.005);
    vec2 b = p - vec2(-0.49, 0.0);
    d = min(d, max(abs(b.y) - (0.025 + 0.25 * max(-b.x, 0.0)), abs(b.x + 0.02) - 0.02));
    // running lights along the spine
    float lx = fract((p.x + 0.5) * 12.0) - 0.5;
    lights = smoothstep(0.008, 0.0, length(vec2(lx / 12.0, abs(p.y) - 0.012))) * step(abs(p.x), 0.4);
    drive = b;
    return d;
}

void main()
{
    vec2 res = iResolution.xy;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float t = iGlobalTime;
    float wide = res.x / res.y;
    float px = 1.0 / res.y;

    // camera drifts slowly, parallax is built from it
    vec2 cam = vec2(t * 0.02, 0.03 * sin(t * 0.2));

    // nebula: the wide picture graded into cold space colours
    vec2 nuv = (uv + cam * 0.3) * 0.45 + vec2(0.3, 0.4);
    float warp = fbm(nuv * 0.35 + t * 0.004);
    float lum = fbm(nuv * 0.9 + vec2(warp * 0.2, 0.3));
    vec3 pic = mix(vec3(0.2, 0.25, 0.5), vec3(0.55, 0.35, 0.6), fbm(nuv * 0.5 + 3.0));
    float gas = fbm(nuv * 0.6 + vec2(warp * 0.3, 0.0));
    vec3 col = mix(vec3(0.02, 0.015, 0.05), vec3(0.25, 0.1, 0.35), smoothstep(0.35, 0.75, gas));
    col = mix(col, vec3(0.1, 0.35, 0.5), smoothstep(0.55, 0.85, gas * (0.6 + lum)));
    col *= 0.35 + 0.65 * lum;
    col += pic * 0.06;
    col *= 0.8;

    // stars in two depths
    for (int i = 0; i < 2; i++)
    {
        float s = 90.0 + float(i) * 70.0;
        vec2 sp = (uv + cam * (0.2 + 0.3 * float(i))) * s;
        vec2 c = floor(sp);
        float h = hash12(c + float(i) * 19.0);
        vec2 o = fract(sp) - 0.5 - (vec2(hash12(c + 3.1), hash12(c + 7.7)) - 0.5) * 0.6;
        float tw = 0.7 + 0.3 * sin(t * 3.0 + h * 40.0);
        col += vec3(0.8, 0.9, 1.0) * smoothstep(0.12, 0.0, length(o)) * step(0.93, h) * tw * (1.0 - 0.4 * float(i));
    }

    // destination star on the far right, swelling towards the end
    vec2 dst = vec2(0.62 * wide, 0.22) - cam * 0.1;
    float dd = length(uv - dst);
    float arrive = smoothstep(10.0, 18.0, t);
    float starGlow = (0.002 + 0.012 * arrive) / (dd * dd + 0.0006);
    col += vec3(1.0, 0.85, 0.65) * starGlow * 0.05;
    col += vec3(1.0, 0.8, 0.6) * (0.004 / (abs(uv.y - dst.y) + 0.004)) * smoothstep(0.6, 0.0, abs(uv.x - dst.x)) * arrive * 0.15;

    vec3 lightDir = normalize(vec3(dst - vec2(0.0, 0.0), 0.6));

    // gas giant drifting across from the right
    vec2 gc = vec2(1.3 - t * 0.1, -0.05) - cam * 0.6;
    float gr = 0.42;
    vec2 gp = (uv - gc) / gr;
    float gl = length(gp);
    float tilt = 0.35;
    mat2 tm = mat2(cos(tilt), -sin(tilt), sin(tilt), cos(tilt));
    vec2 rp = tm * gp;
    // ring plane: ellipse radius in the planet's frame
    float ringR = length(vec2(rp.x, rp.y / 0.22));
    float ringBand = smoothstep(1.35, 1.4, ringR) * smoothstep(2.2, 2.1, ringR);
    vec3 ringPic = texture2D(iChannel1, vec2(ringR * 0.4, 0.5)).rgb;
    float ringDen = ringBand * (0.45 + 0.55 * noiseTex(vec2(ringR * 0.11, 0.3)) * 0.6 + 0.4 * noiseTex(vec2(ringR * 0.03, 0.7))) * (0.6 + 0.4 * smoothstep(1.6, 1.62, ringR));
    vec3 ringCol = vec3(0.75, 0.65, 0.5) * (0.8 + 0.4 * dot(ringPic, vec3(0.33))) * ringDen;
    float front = step(0.0, -rp.y);
    // rings behind the planet
    col = mix(col, ringCol * 0.9, ringDen * (1.0 - front) * 0.8);
    if (gl < 1.0)
    {
        vec3 n = vec3(gp, sqrt(1.0 - gl * gl));
        vec2 bands = tm * n.xy;
        float lat = bands.y;
        float flow = fbm(vec2(bands.x * 0.2 + t * 0.003, lat * 0.9)) - 0.5;
        vec3 bandPic = texture2D(iChannel1, vec2(0.3 + flow * 0.2 + t * 0.002, 0.5 + lat * 0.45 + flow * 0.03)).rgb;
        // the rock picture only roughens the band edges and their tone
        float grain = dot(bandPic, vec3(0.33)) - 0.5;
        float stripe = 0.5 + 0.5 * sin(lat * 22.0 + flow * 6.0 + grain * 1.5);
        vec3 base = mix(vec3(0.75, 0.55, 0.35), vec3(0.95, 0.85, 0.7), stripe);
        base *= 0.9 + 0.25 * grain;
        float diff = max(dot(n, lightDir), 0.0);
        // shadow of the rings on the disc
        float shadowR = length(vec2(bands.x - 0.15, (bands.y + 0.1) / 0.22));
        float rs = 1.0 - 0.5 * smoothstep(1.35, 1.4, shadowR) * smoothstep(2.2, 2.1, shadowR) * step(0.0, bands.y);
        vec3 disc = base * (diff * 1.2 + 0.03) * rs;
        disc += vec3(0.9, 0.6, 0.4) * pow(1.0 - n.z, 3.0) * diff * 0.5;
        float edge = smoothstep(1.0, 1.0 - 2.5 * px / gr, gl);
        col = mix(col, disc, edge);
    }
    col += vec3(0.9, 0.7, 0.5) * exp(-max(gl - 1.0, 0.0) * 30.0) * step(1.0, gl) * 0.15;
    col = mix(col, ringCol, ringDen * front * 0.85);

    // small moon in front of the giant
    vec2 mc = gc + vec2(-0.75, 0.32) + 0.05 * vec2(sin(t * 0.15), 0.0);
    float mr = 0.07;
    vec2 mp = (uv - mc) / mr;
    float ml = length(mp);
    if (ml < 1.0)
    {
        vec3 n = vec3(mp, sqrt(1.0 - ml * ml));
        float mlon = atan(n.x, n.z) / (2.0 * PI) + t * 0.01;
        float mlat = asin(clamp(n.y, -1.0, 1.0)) / PI + 0.5;
        vec3 surf = texture2D(iChannel2, vec2(mlon, 1.0 - mlat)).rgb;
        float g = dot(surf, vec3(0.33));
        vec3 moonCol = vec3(0.7, 0.68, 0.65) * (0.5 + 0.8 * g) * (max(dot(n, lightDir), 0.0) * 1.2 + 0.02);
        col = mix(col, moonCol, smoothstep(1.0, 1.0 - 2.5 * px / mr, ml));
    }

    // the ship, gliding in front of everything
    float bob = 0.01 * sin(t * 0.7);
    vec2 sp = (uv - vec2(-0.15 + 0.015 * t, -0.18 + bob)) / 0.95;
    float lights;
    vec2 drive;
    float sd = shipShape(sp, lights, drive);
    float hullMask = smoothstep(px * 1.5, -px * 0.5, sd);
    float grime = dot(texture2D(iChannel3, sp * vec2(2.0, 6.0) + 0.5).rgb, vec3(0.33));
    float shade = 0.25 + 0.6 * smoothstep(-0.05, 0.05, sp.y + 0.02) + 0.25 * (grime - 0.5);
    vec3 hull = vec3(0.15, 0.16, 0.2) * shade;
    // panel seams and a warm rim where the destination star catches the hull
    hull *= 0.85 + 0.15 * step(0.08, fract(sp.x * 40.0));
    hull += vec3(1.0, 0.8, 0.6) * smoothstep(-0.012, 0.0, sd) * smoothstep(-0.01, 0.03, sp.y) * (0.45 + 0.4 * arrive);
    col = mix(col, hull, hullMask);
    float blink = step(0.6, fract(t * 0.8 + sp.x * 2.0));
    col += vec3(0.4, 0.9, 1.0) * lights * (0.5 + 0.5 * blink);
    // drive plume, brighter near arrival
    float plume = exp(-abs(drive.y) * 60.0 / (1.0 + max(-drive.x, 0.0) * 8.0)) * exp(max(-drive.x - 0.02, 0.0) * -6.0) * step(drive.x, -0.02);
    col += vec3(0.3, 0.6, 1.0) * plume * (0.5 + 0.8 * arrive + 0.1 * sin(t * 30.0));

    // passing dust streaks at close range
    vec2 du = vec2(uv.x + t * 0.9, uv.y);
    vec2 dc = floor(du * vec2(3.0, 18.0));
    float dh = hash12(dc);
    float dl = abs(fract(du.y * 18.0) - 0.5);
    float dx = fract(du.x * 3.0 + dh);
    col += vec3(0.5, 0.6, 0.8) * step(0.92, dh) * smoothstep(0.06, 0.0, dl) * smoothstep(0.0, 0.5, dx) * smoothstep(1.0, 0.7, dx) * 0.12;

    // navigation strip: journey progress, ticks and marker
    float hudOn = smoothstep(0.5, 1.5, t);
    vec3 hudCol = vec3(0.35, 0.95, 0.85);
    float barY = -0.42;
    float barL = -0.7 * wide * 0.62;
    float barR = 0.7 * wide * 0.62;
    float prog = clamp(t / 18.0, 0.0, 1.0);
    float px2 = px * 1.2;
    float line = smoothstep(px2, 0.0, abs(uv.y - barY)) * step(barL, uv.x) * step(uv.x, barR);
    float tickX = fract((uv.x - barL) / (barR - barL) * 20.0);
    float tick = smoothstep(px2 * 20.0 / (barR - barL) * 2.0, 0.0, min(tickX, 1.0 - tickX)) * step(abs(uv.y - barY), 0.012) * step(barL, uv.x) * step(uv.x, barR);
    float done = step(uv.x, mix(barL, barR, prog)) * step(barL, uv.x) * smoothstep(0.006, 0.003, abs(uv.y - barY));
    float mx = mix(barL, barR, prog);
    float marker = smoothstep(px2, 0.0, abs(abs(uv.x - mx) + abs(uv.y - barY - 0.025) - 0.014));
    float hud = line * 0.5 + tick * 0.6 + done * 0.5 + marker;
    // remaining distance, in seven-segment digits
    float remain = floor((1.0 - prog) * 9999.0);
    vec2 dp = (uv - vec2(barR - 0.18, barY + 0.07)) / 0.035;
    float dig = 1e5;
    for (int i = 0; i < 4; i++)
    {
        float place = pow(10.0, 3.0 - float(i));
        float dv = mod(floor(remain / place), 10.0);
        dig = min(dig, digit(dp - vec2(float(i) * 0.95, 0.0), dv));
    }
    hud += smoothstep(0.1, 0.04, dig) * step(abs(dp.y), 0.7);
    // radar ring pinging with the beep
    vec2 rc = uv - vec2(barL + 0.08, 0.36);
    float rr = length(rc);
    float ring = smoothstep(px2, 0.0, abs(rr - 0.06));
    float pingR = fract(t / 3.0) * 0.12;
    float ping = smoothstep(px2 * 2.0, 0.0, abs(rr - pingR)) * (1.0 - fract(t / 3.0)) * step(rr, 0.12);
    float sweepA = mod(atan(rc.y, rc.x) - t * 2.0, 2.0 * PI);
    float sweep = exp(-sweepA * 2.0) * step(rr, 0.06) * 0.4;
    hud += ring * 0.7 + ping + sweep;
    col += hudCol * hud * hudOn * 0.6;

    // beep flash at the very start
    col += hudCol * 0.08 * exp(-t * 6.0);

    // grade, vignette, fades
    col = 1.0 - exp(-col * 1.4);
    col = pow(col, vec3(0.95, 0.95, 0.9));
    vec2 vq = gl_FragCoord.xy / res - 0.5;
    col *= 1.0 - 0.6 * dot(vq, vq) * 2.0;
    col *= smoothstep(0.0, 1.2, t);
    col += vec3(1.0, 0.9, 0.8) * smoothstep(17.0, 18.0, t) * 0.35 * exp(-dd * 3.0);
    col += (hash12(gl_FragCoord.xy + fract(t)) - 0.5) / 255.0;

    gl_FragColor = vec4(col, 1.0);
}
