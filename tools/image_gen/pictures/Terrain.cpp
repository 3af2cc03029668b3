// Desert canyon seen from high above: terraced rock strata cut by a river, lit by a low sun.

#include <cmath>
#include <vector>

#include "core/ColorRamp.h"
#include "core/Noise.h"
#include "pictures/PaintUtil.h"
#include "pictures/Pictures.h"

namespace imagegen {
namespace {

// Where the river runs across row y (frame heights): it meanders down the frame.
float riverCourse(float y) { return 0.8f + 0.35f * fbm(Basis::Gradient, {y * 0.9f, 2.5f}, 934, {4, 0.5f}) + 0.1f * std::sin(y * 3.0f); }

// Height of the plateau in [0, 1] at p (frame heights), with the river gorge cut into it.
float canyonHeight(Vec2 p, float riverX, float* riverDepth) {
    const Vec2 warp{fbm(Basis::Gradient, p * 1.5f, 931, {3, 0.5f}), fbm(Basis::Gradient, p * 1.5f + Vec2{7, 3}, 932, {3, 0.5f})};
    const Vec2 q = p + warp * 0.15f;
    float h = 0.55f + 0.4f * fbm(Basis::Gradient, q * 1.6f, 933, {5, 0.45f});
    // Terraces: resistant layers hold flat benches, soft layers between them erode to slopes.
    const float steps = 7.0f;
    const float level = std::floor(h * steps);
    const float within = h * steps - level;
    h = (level + smoothstep(0.55f, 0.95f, within)) / steps;
    // The gorge around the river is cut down in stepped walls.
    const float d = std::fabs(p.x - riverX + 0.04f * warp.x);
    const float gorge = 1.0f - smoothstep(0.02f, 0.3f, d + 0.04f * ridged(q * 6.0f, 935, {3, 0.5f}));
    h -= 0.5f * gorge;
    *riverDepth = 1.0f - smoothstep(0.0f, 0.018f, d);
    return h;
}

}  // namespace

void paintCanyonTerrain(Canvas& canvas) {
    const int w = canvas.width(), h = canvas.height();
    const float scale = 1.0f / static_cast<float>(h);
    std::vector<float> height(static_cast<std::size_t>(w) * h), river(height.size());
    parallelRows(h, [&](int y) {
        const float riverX = riverCourse(pixelCenter(0, y).y * scale);
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            height[i] = canyonHeight(pixelCenter(x, y) * scale, riverX, &river[i]);
        }
    });
    const ColorRamp strata{{0.0f, hex(0x5a3a2a)}, {0.2f, hex(0x8e4f32)}, {0.35f, hex(0xb8744a)},
                           {0.5f, hex(0xd19a6a)}, {0.62f, hex(0xa65b3a)}, {0.75f, hex(0xd8b088)},
                           {0.9f, hex(0xc48a5c)}, {1.0f, hex(0xe6c9a2)}};
    const Vec3 sun = normalize(Vec3{-0.7f, -0.5f, 0.5f});
    const float relief = static_cast<float>(h) * 0.12f;  // vertical exaggeration in pixels per unit height
    canvas.shade([&](int x, int y) {
        auto at = [&](int ix, int iy) {
            ix = std::clamp(ix, 0, w - 1);
            iy = std::clamp(iy, 0, h - 1);
            return height[static_cast<std::size_t>(iy) * w + ix];
        };
        const float hx = (at(x + 1, y) - at(x - 1, y)) * relief * 0.5f;
        const float hy = (at(x, y + 1) - at(x, y - 1)) * relief * 0.5f;
        const Vec3 normal = normalize(Vec3{-hx, -hy, 1.0f});
        const float light = clamp01(dot(normal, sun));
        const float e = at(x, y);
        Color rock = strata(clamp01(e)) * (0.25f + 0.95f * light);
        const float wet = river[static_cast<std::size_t>(y) * w + x];
        const Color water = lerp(hex(0x1f4a48), hex(0x4f7f78), light);
        // Scrub grows along the benches near the water.
        const float scrub = smoothstep(0.3f, 0.0f, e) * (1.0f - wet);
        rock = lerp(rock, hex(0x5e6a3a) * (0.4f + 0.7f * light), scrub * 0.6f);
        return lerp(rock, water, wet);
    });
}

}  // namespace imagegen
