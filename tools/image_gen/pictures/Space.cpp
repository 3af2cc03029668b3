// Deep-space backdrops: a star field with the galactic band, a nebula and a spiral galaxy.

#include <cmath>

#include "core/ColorRamp.h"
#include "core/Noise.h"
#include "core/Shapes.h"
#include "pictures/PaintUtil.h"
#include "pictures/Pictures.h"
#include "pictures/Stars.h"

namespace imagegen {
namespace {

// Distance from the diagonal band the galaxy's disc makes across the sky, in unit coordinates.
float bandDistance(Vec2 uv) {
    const Vec2 dir{0.86f, -0.51f};
    const Vec2 rel = uv - Vec2{0.5f, 0.55f};
    // Distance from the line through (0.5, 0.55) along dir, measured along its near-unit normal
    // (-dir.y, dir.x); the sine term bends the band by up to 0.04.
    return std::fabs(rel.x * -dir.y + rel.y * dir.x + 0.04f * std::sin(rel.x * 7.0f));
}

// A Gaussian of width 0.12 on a 0.08 floor, so stars thin out away from the band but never vanish;
// a distance of 0.12 gives about 0.42.
float galacticBandDensity(Vec2 uv) { return 0.08f + 0.92f * std::exp(-std::pow(bandDistance(uv) / 0.12f, 2.0f)); }

// Soft exposure curve so bright regions saturate gently instead of clipping.
Color expose(Color c, float exposure) {
    // Maps 0 to 0 and large values toward 1; with exposure 1.6 an input of 1 becomes about 0.80.
    // Alpha is forced to 1.
    return {1.0f - std::exp(-c.r * exposure), 1.0f - std::exp(-c.g * exposure), 1.0f - std::exp(-c.b * exposure), 1};
}

}  // namespace

void paintStarField(Canvas& canvas) {
    const float aspect = canvas.size().x / canvas.size().y;
    canvas.shade([&](int x, int y) {
        const Vec2 uv = unitCoords(canvas, x, y);
        const Vec2 p{uv.x * aspect, uv.y};
        const float glow = std::exp(-std::pow(bandDistance(uv) / 0.1f, 2.0f));
        const float cloud = 0.5f + 0.5f * fbm(Basis::Gradient, p * 5.0f, 301, {6, 0.55f});
        const float dust = ridged(p * 3.0f + Vec2{2.0f, 7.0f}, 303, {5, 0.5f});
        // Dust darkens by up to 80%, scaled by glow, so dark lanes appear only inside the band.
        const float light = glow * cloud * (1.0f - 0.8f * smoothstep(0.35f, 0.8f, dust) * glow);
        const Color base = hex(0x020308);
        return base + lerp(hex(0x1b2440), hex(0x5a4a3a), cloud) * (light * 0.55f);
    });
    // A dense pass weighted toward the band, then a sparse pass over the whole sky.
    scatterStars(canvas, 305, {14000, 0.6f, 2.0f}, galacticBandDensity);
    scatterStars(canvas, 307, {2500, 1.0f, 0.985f});
}

void paintNebula(Canvas& canvas) {
    const float aspect = canvas.size().x / canvas.size().y;
    const ColorRamp emission{{0.0f, hex(0x000000)}, {0.35f, hex(0x3a0c3f)}, {0.6f, hex(0xb0306a)},
                             {0.8f, hex(0xff8a5c)}, {1.0f, hex(0xfff0c8)}};
    canvas.shade([&](int x, int y) {
        const Vec2 uv = unitCoords(canvas, x, y);
        const Vec2 p = Vec2{uv.x * aspect, uv.y} * 2.2f;
        const Vec2 w1{fbm(Basis::Gradient, p, 401, {4, 0.5f}), fbm(Basis::Gradient, p + Vec2{3.1f, 1.7f}, 402, {4, 0.5f})};
        // Domain warp: shifting the lookup point by noise gives the gas its swirled filaments.
        const Vec2 q = p + w1 * 0.8f;
        const float gas = 0.5f + 0.5f * fbm(Basis::Gradient, q, 403, {6, 0.55f});
        const float oxygen = 0.5f + 0.5f * fbm(Basis::Gradient, q * 1.3f + Vec2{8.0f, 2.0f}, 404, {5, 0.5f});
        const float dust = smoothstep(0.6f, 0.95f, ridged(q * 1.7f, 405, {5, 0.5f}));
        // The cloud thins toward the frame's corners, keeping the middle the brightest.
        const Vec2 c = uv - Vec2{0.52f, 0.48f};
        // At a corner dot(c, c) is about 0.5, so falloff is about 0.1, and density keeps a 0.25
        // floor there.
        const float falloff = std::exp(-dot(c, c) * 4.5f);
        const float density = std::pow(smoothstep(0.3f, 0.85f, gas), 1.6f) * (0.25f + 0.9f * falloff);
        Color light = emission(clamp01(density * 1.2f)) * 0.9f;
        light = light + hex(0x2aa6b8) * (std::pow(smoothstep(0.4f, 0.9f, oxygen), 2.0f) * falloff * 0.7f);
        // Dust fades out where density is low, so it does not blacken empty space.
        light = light * (1.0f - 0.85f * dust * smoothstep(0.05f, 0.3f, density));
        return expose(light, 1.6f);
    });
    scatterStars(canvas, 407, {5000, 0.8f, 0.99f});
}

void paintSpiralGalaxy(Canvas& canvas) {
    const Vec2 size = canvas.size();
    const Vec2 center = size * 0.5f;
    const float scale = size.y * 0.42f;
    const float tilt = -0.45f, flatten = 0.55f;
    canvas.shade([&](int x, int y) {
        // Into the galaxy's own plane: rotate, then undo the inclination.
        Vec2 d = rotate(pixelCenter(x, y) - center, tilt) / scale;
        // Dividing y by 0.55 undoes the inclination, turning the on-screen ellipse back into a
        // circle.
        d.y /= flatten;
        const float r = length(d);
        const float theta = std::atan2(d.y, d.x);
        // A logarithmic spiral phase; the 0.05 keeps log finite at the centre, and doubling the
        // phase below gives two arms.
        const float phase = theta - 2.6f * std::log(r + 0.05f);
        const float noise = fbm(Basis::Gradient, d * 6.0f, 501, {5, 0.5f});
        const float arms = std::pow(0.5f + 0.5f * std::cos(2.0f * phase + noise * 1.5f), 3.0f);
        // Raised to the 8th power and offset by 0.55 radians, lanes are narrow dark bands beside
        // the arms, applied only between radii of about 0.05 and 1.3.
        const float lanes = std::pow(0.5f + 0.5f * std::cos(2.0f * phase - 0.55f + noise), 8.0f);
        const float disc = std::exp(-r * 2.6f);
        const float bulge = std::exp(-r * r * 60.0f);
        const float knots = std::pow(clamp01(0.5f + 0.5f * fbm(Basis::Value, d * 28.0f, 503, {3, 0.5f})), 6.0f);
        Color light = hex(0x8fb0ff) * (arms * disc * 1.4f) + hex(0xffd9a0) * (disc * 0.35f + bulge * 3.0f);
        light = light + hex(0xff6fb0) * (knots * arms * disc * 6.0f);
        light = light * (1.0f - 0.7f * lanes * smoothstep(0.05f, 0.2f, r) * (1.0f - smoothstep(0.9f, 1.3f, r)));
        // A small constant adds a faint blue floor before exposure.
        return expose(light + hex(0x010206), 1.8f);
    });
    scatterStars(canvas, 505, {3000, 0.9f, 0.99f});
}

}  // namespace imagegen
