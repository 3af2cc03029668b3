// Planets: the earth-like world as a map, a globe and a horizon, its clouds, and a gas giant.

#include <cmath>

#include "core/ColorRamp.h"
#include "core/Noise.h"
#include "pictures/EarthSurface.h"
#include "pictures/PaintUtil.h"
#include "pictures/Pictures.h"
#include "pictures/Stars.h"

namespace imagegen {
namespace {

// Glow of the atmosphere just outside a globe of radius 1, at distance r from its centre.
float atmosphereGlow(float r, float thickness) { return std::exp(-(r - 1.0f) / thickness); }

}  // namespace

// Every pixel maps to a point on the unit sphere, and earthGround alone decides its colour.
void paintEarthMap(Canvas& canvas) {
    canvas.shade([&](int x, int y) { return earthGround(spherePoint(unitCoords(canvas, x, y))); });
}

void paintPlanetSprite(Canvas& canvas) {
    const Vec2 size = canvas.size();
    const Vec2 center = size * 0.5f;
    // The globe is centred with a radius of 0.4 times the canvas height, and d is measured in
    // globe radii.
    const float radius = size.y * 0.4f;
    const GlobeView view{2.2f, 0.35f, {-0.65f, -0.35f, 0.68f}};
    canvas.shade([&](int x, int y) {
        const Vec2 d = (pixelCenter(x, y) - center) / radius;
        const float r = length(d);
        // (1 - r) * radius is the distance to the rim in pixels. The + 0.5 makes a one-pixel ramp,
        // so a pixel centred on the rim gets 0.5.
        const float edge = clamp01((1.0f - r) * radius + 0.5f);  // anti-aliased rim
        const Color haze = withAlpha(hex(0x7fb2ff), 0.0f);
        // The glow is brighter on the lit side of the limb.
        const float litSide = 0.35f + 0.65f * clamp01(0.5f - 0.7f * (d.x * 0.65f + d.y * 0.35f) / std::max(r, 1e-3f));
        // At r = 1.035 the glow is e^-1 ≈ 0.37. Inside the disc it stays 1.
        const float glow = r > 1.0f ? atmosphereGlow(r, 0.035f) * litSide : 1.0f;
        Color outside = withAlpha(haze, glow);
        if (edge <= 0.0f) return outside;
        const float z = std::sqrt(std::max(0.0f, 1.0f - std::min(r * r, 1.0f)));
        // For rim pixels just outside r = 1, dividing by r pulls the point back onto the unit
        // circle, where z is 0.
        const Color globe = shadeGlobe({d.x / std::max(r, 1.0f), d.y / std::max(r, 1.0f), z}, view);
        return over(withAlpha(globe, edge), withAlpha(hex(0x7fb2ff), litSide));
    });
}

void paintEarthFromOrbit(Canvas& canvas) {
    const Vec2 size = canvas.size();
    // The globe is 2.4 canvas heights in radius and its centre sits one radius below y = 0.42 *
    // height. Only a shallow arc shows, topping out at 42% of the height.
    const float radius = size.y * 2.4f;
    const Vec2 center{size.x * 0.42f, size.y * 0.42f + radius};
    const GlobeView view{0.9f, -1.05f, {0.35f, -0.55f, 0.6f}};
    canvas.shade([&](int x, int y) {
        const Vec2 p = pixelCenter(x, y);
        const Vec2 d = (p - center) / radius;
        const float r = length(d);
        Color space = hex(0x010208);
        // Sunlight scattering around the limb where the sun sits just above it.
        const Vec2 sun{size.x * 0.8f, size.y * 0.36f};
        // sunDist is in canvas heights. The warm core falls to e^-1 at about 0.038 heights; the
        // blue halo falls off five times slower.
        const float sunDist = length(p - sun) / size.y;
        space = space + hex(0xfff2d8) * (0.9f * std::exp(-sunDist * 26.0f)) + hex(0x5f8fd8) * (0.25f * std::exp(-sunDist * 5.0f));
        // The glow thickness of 0.012 radii is about 0.029 canvas heights, given the 2.4-height
        // radius.
        const float band = r > 1.0f ? atmosphereGlow(r, 0.012f) : 1.0f;
        const Color air = lerp(hex(0x1b3f9a), hex(0x9cc8ff), clamp01(band));
        // Above the limb, the air colour covers up to 90% of space and fades outward with the
        // glow.
        if (r >= 1.0f) return lerp(space, air, clamp01(band * 0.9f));
        const float z = std::sqrt(1.0f - r * r);
        const Color globe = shadeGlobe({d.x, d.y, z}, view);
        // A one-pixel ramp inside the limb, going from the 90% air colour to the shaded globe.
        const float aa = clamp01((1.0f - r) * radius);
        return lerp(lerp(space, air, 0.9f), globe, aa);
    });
    // The mask gives weight 1 only where uv.y is below 0.35, so stars appear only in the top of
    // the sky.
    scatterStars(canvas, 721, {1200, 0.5f, 2.0f}, [](Vec2 uv) { return uv.y < 0.35f ? 1.0f : 0.0f; });
}

void paintCloudLayer(Canvas& canvas) {
    constexpr int kPeriod = 6;
    const float aspect = canvas.size().x / canvas.size().y;
    // Rows shrink with the aspect so noise cells stay square. A 2:1 canvas gets 6 units across and
    // 3 down, with the period on x only.
    const float rows = static_cast<float>(kPeriod) / aspect;
    auto density = [&](Vec2 uv) {
        const Vec2 p{uv.x * kPeriod, uv.y * rows};
        const Vec2 warp{fbm(Basis::Gradient, p, 731, {2, 0.5f}, {kPeriod, 0}),
                        fbm(Basis::Gradient, p + Vec2{0, 3.3f}, 732, {2, 0.5f}, {kPeriod, 0})};
        const float c = fbm(Basis::Gradient, p + warp * 0.3f, 733, {7, 0.5f}, {kPeriod, 0});
        return smoothstep(-0.05f, 0.45f, c);
    };
    const float texel = 1.0f / canvas.size().x;
    canvas.shade([&](int x, int y) {
        const Vec2 uv = unitCoords(canvas, x, y);
        const float d = density(uv);
        if (d <= 0.0f) return Color{1, 1, 1, 0};
        // Light comes from the upper left: thicker cloud toward the light means shadow here.
        const float toward = density(uv - Vec2{4.0f * texel, 4.0f * texel});
        // Shadow grows where the cloud thickens toward the light. With d = 0.5 and toward = 0.8,
        // shade = 0.95 - 0.36 - 0.125 = 0.465.
        const float shade = clamp01(0.95f - 1.2f * std::max(0.0f, toward - d) - 0.25f * d);
        return Color{0.72f + 0.28f * shade, 0.74f + 0.26f * shade, 0.78f + 0.22f * shade, d};
    });
}

void paintGasGiantMap(Canvas& canvas) {
    constexpr int kPeriod = 8;
    const ColorRamp bands{{0.0f, hex(0x6b3f27)}, {0.2f, hex(0xa8683d)}, {0.4f, hex(0xe0b98a)},
                          {0.55f, hex(0xf3e3c4)}, {0.7f, hex(0xc98f5c)}, {0.85f, hex(0x8c5a3a)},
                          {1.0f, hex(0xd9c2a0)}};
    const Vec2 storm{0.66f, 0.63f};
    canvas.shade([&](int x, int y) {
        Vec2 uv = unitCoords(canvas, x, y);
        // A great storm: the sample point is twisted around the storm's centre.
        Vec2 s = uv - storm;
        // Stretching x by 2.2 before measuring makes the storm an ellipse, wider than tall. The
        // stretch is undone after the turn.
        s.x *= 2.2f;
        const float sr = length(s / 0.05f);
        // sr is in units of 0.05. The twist is 3.5 radians at the centre and fades as a Gaussian.
        const float twist = 3.5f * std::exp(-sr * sr * 0.5f);
        const Vec2 turned = rotate(s, twist);
        uv = storm + Vec2{turned.x / 2.2f, turned.y};
        const Vec2 p{uv.x * kPeriod, uv.y * kPeriod};
        // y is sampled three times as fast as x, so features stretch along latitude; only x has a
        // period.
        const float flow = fbm(Basis::Gradient, {p.x, p.y * 3.0f}, 741, {6, 0.55f}, {kPeriod, 0});
        const float lat = uv.y + 0.018f * flow + 0.006f * std::sin(uv.x * kTau * 3.0f + uv.y * 40.0f);
        const float stripes = 0.5f + 0.5f * std::sin(lat * 38.0f + 2.0f * std::sin(lat * 11.0f));
        const float tone = 0.5f + 0.5f * std::sin(lat * 17.0f + 1.3f * stripes);
        Color c = lerp(bands(tone), bands(stripes), 0.45f);
        const float fine = fbm(Basis::Gradient, {p.x * 2.0f, p.y * 10.0f}, 742, {4, 0.5f}, {kPeriod * 2, 0});
        c = c * (0.9f + 0.18f * fine);
        // The reddish eye uses a wider Gaussian than the twist, tinting up to 75% at the centre.
        const float eye = std::exp(-sr * sr * 0.35f);
        c = lerp(c, hex(0xc0573a), eye * 0.75f);
        // Darkening toward the poles, where the bands lose contrast.
        const float polar = smoothstep(0.3f, 0.5f, std::fabs(uv.y - 0.5f));
        return lerp(c, hex(0x7d6a5a), polar * 0.7f);
    });
}

}  // namespace imagegen
