// A heavy blast door: its lamp turns from red to green, the locking bolts jolt back, and the two
// toothed halves slide open with hazard-striped edges, letting a shaft of light and drifting
// dust through onto the room beyond (channel 1). Channels 3 and 4 give the metal its surface,
// channel 6 the dust.

#ifdef GL_ES
precision mediump float;
#endif

float hash12(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

float boxDist(vec2 p, vec2 b)
{
    vec2 d = abs(p) - b;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

// zigzag seam between the two halves, as an x offset for a height y
float teeth(float y)
{
    return (abs(fract(y * 3.0) - 0.5) - 0.25) * 0.16;
}

// mirrored tiling, so that pictures repeat without seams
vec2 mirror(vec2 p)
{
    return abs(fract(p * 0.5) * 2.0 - 1.0);
}

// plain repeat (the textures wrap), upright: the pictures on channels 3 and 4 carry lettering,
// which mirrored tiling would show reversed and upside down
vec2 uprightTile(vec2 p)
{
    return vec2(p.x, 1.0 - p.y);
}

vec3 metal(vec2 p, float side)
{
    vec3 a = texture2D(iChannel3, uprightTile(p * 0.6 + side * 0.37)).rgb;
    vec3 b = texture2D(iChannel4, uprightTile(p * 1.7 - side * 0.21)).rgb;
    float l = dot(a, vec3(0.3, 0.5, 0.2)) * 0.6 + dot(b, vec3(0.33)) * 0.4;
    return vec3(0.32, 0.33, 0.35) * (0.55 + 0.7 * l);
}

void main()
{
    float t = iGlobalTime;
    vec2 res = iResolution.xy;
    vec2 q = gl_FragCoord.xy / res;
    vec2 uv = (gl_FragCoord.xy - 0.5 * res) / res.y;
    float px = 1.0 / res.y;

    // the view pushes in a little and shakes when the bolts let go
    float jolt = exp(-max(t - 0.85, 0.0) * 9.0) * step(0.85, t);
    uv *= 1.0 - 0.06 * smoothstep(0.0, 4.0, t);
    uv += jolt * 0.006 * vec2(sin(t * 90.0), cos(t * 77.0));

    float open = smoothstep(1.1, 3.3, t);
    open = open * open * (3.0 - 2.0 * open);
    float gap = open * 0.62;

    // frame opening of the doorway
    vec2 fh = vec2(0.52, 0.36);
    float inFrame = step(boxDist(uv, fh), 0.0);

    // beyond: the next room, brightly lit, seen through the opening
    vec2 tc = uv / (fh * 2.0) * 0.9 + 0.5;
    vec3 room = texture2D(iChannel1, vec2(tc.x, 1.0 - tc.y)).rgb;
    room = room * 1.25 + vec3(0.12, 0.11, 0.09);
    // shaft of light and dust in it
    float shaft = smoothstep(gap + 0.08, 0.0, abs(uv.x)) * open;
    float dust = texture2D(iChannel6, mirror(uv * 0.9 + vec2(0.3, 0.2 + t * 0.05))).r;
    dust = pow(dust, 6.0) * 2.0 + 0.3;
    room += vec3(1.0, 0.95, 0.85) * shaft * dust * 0.25;

    // door halves: each slides away from the zigzag seam
    float seamX = teeth(uv.y);
    float leftEdge = seamX - gap;
    float rightEdge = seamX + gap;
    vec3 col;
    float side = 0.0;
    float edgeDist;
    if (uv.x < leftEdge) {
        side = -1.0;
        edgeDist = leftEdge - uv.x;
    } else if (uv.x > rightEdge) {
        side = 1.0;
        edgeDist = uv.x - rightEdge;
    } else {
        edgeDist = -1.0;
    }
    vec2 dp = uv - vec2(side * gap, 0.0);
    if (side != 0.0) {
        col = metal(dp, side);
        // horizontal plating lines and rivets
        float pl = abs(fract(dp.y * 5.0) - 0.5);
        col *= 0.75 + 0.25 * smoothstep(0.47, 0.44, pl);
        vec2 rv = fract(dp * vec2(10.0, 5.0)) - 0.5;
        float rivet = smoothstep(0.12, 0.08, length(rv * vec2(1.0, 2.0)));
        col += vec3(0.08) * rivet * step(0.2, abs(dp.x));
        // hazard stripes along the toothed edge
        float band = smoothstep(0.0, 2.0 * px, edgeDist) * smoothstep(0.085, 0.08, edgeDist);
        float stripe = step(0.5, fract((dp.x + dp.y) * 7.0));
        col = mix(col, mix(vec3(0.03), vec3(0.95, 0.7, 0.08), stripe) * (0.5 + 0.5 * metal(dp * 2.0, side).r), band);
        // a bevel: light catches the leading edge
        col += vec3(0.9, 0.85, 0.7) * exp(-edgeDist / (2.0 * px)) * (0.2 + 0.8 * open);
        // the lit room throws light onto the faces of the door near the gap
        col *= 0.6 + 0.8 * open * exp(-edgeDist * 6.0);
    } else {
        col = room;
    }

    // locking bolts across the seam, withdrawn when unlocked
    float boltOut = 1.0 - smoothstep(0.75, 1.0, t);
    for (int i = 0; i < 3; i++) {
        float y = -0.25 + float(i) * 0.25;
        vec2 bp = uv - vec2(seamX, y);
        float d = boxDist(bp, vec2(0.02 + 0.09 * boltOut, 0.022));
        col = mix(col, vec3(0.55, 0.56, 0.6) * (0.7 + 0.3 * step(0.0, bp.y)), smoothstep(px, -px, d) * step(open, 0.001));
    }

    // the doorway frame around everything, with its lamp above
    float fd = boxDist(uv, fh);
    if (fd > 0.0) {
        col = metal(uv * 0.7, 3.0) * 0.55;
        col *= 1.0 - 0.5 * exp(-fd * 30.0);
        float outer = boxDist(uv, fh + 0.08);
        col *= 0.8 + 0.2 * step(0.0, outer);
        // hazard frame ring
        float ring = step(0.035, fd) * step(fd, 0.065);
        float stripe = step(0.5, fract((uv.x - uv.y) * 6.0));
        col = mix(col, mix(vec3(0.03), vec3(0.9, 0.65, 0.06), stripe) * 0.7, ring);
    }
    col += vec3(0.9, 0.85, 0.75) * exp(-abs(fd) / (2.0 * px)) * 0.15;

    // status lamp: red and blinking until unlocked, then green
    vec2 lp = uv - vec2(0.0, fh.y + 0.085);
    float unlocked = step(0.6, t);
    vec3 lampCol = mix(vec3(1.0, 0.1, 0.05) * step(0.5, fract(t * 4.0)), vec3(0.2, 1.0, 0.35), unlocked);
    float ld = length(lp * vec2(0.5, 1.0));
    col = mix(col, lampCol, smoothstep(0.025, 0.02, ld));
    col += lampCol * exp(-ld * 18.0) * 0.35;

    // light from the room spills out over the floor and frame as the door opens
    col += vec3(1.0, 0.95, 0.85) * open * 0.12 * exp(-abs(uv.x) * 2.5) * smoothstep(0.4, -0.5, uv.y) * (1.0 - inFrame * 0.5);

    col *= 0.3 + 0.7 * pow(16.0 * q.x * q.y * (1.0 - q.x) * (1.0 - q.y), 0.3);
    col *= smoothstep(0.0, 0.25, t);
    col += (hash12(gl_FragCoord.xy + fract(t) * 50.0) - 0.5) * 0.02;
    gl_FragColor = vec4(col, 1.0);
}
