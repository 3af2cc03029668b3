// Fire: a field of cooling lava with glowing cracks, and a flame sprite whose alpha is its heat.

#include <cmath>

#include "core/Cellular.h"
#include "core/ColorRamp.h"
#include "core/Noise.h"
#include "pictures/PaintUtil.h"
#include "pictures/Pictures.h"

namespace imagegen {
namespace {

const ColorRamp& heatRamp() {
    static const ColorRamp ramp{{0.0f, hex(0x000000)}, {0.25f, hex(0x5a0a02)}, {0.45f, hex(0xb8280a)},
                                {0.65f, hex(0xf06a12)}, {0.82f, hex(0xffbe3c)}, {1.0f, hex(0xfff6d8)}};
    return ramp;
}

}  // namespace

void paintLavaFlow(Canvas& canvas) {
    const float scale = 7.0f / canvas.size().y;
    canvas.shade([&](int x, int y) {
        const Vec2 p = pixelCenter(x, y) * scale;
        const Vec2 flow{fbm(Basis::Gradient, p * 0.4f, 2001, {4, 0.5f}), fbm(Basis::Gradient, p * 0.4f + Vec2{3, 8}, 2002, {4, 0.5f})};
        const Vec2 q = p + flow * 0.9f;
        const CellSample plates = worley(q, 2003, {}, 0.9f);
        const float crack = plates.f2 - plates.f1;
        const float heat = 0.5f + 0.5f * fbm(Basis::Gradient, q * 0.6f, 2005, {5, 0.5f});
        // Cracks glow where the crust is thin; the hotter the region, the wider they open.
        const float glow = std::exp(-crack / (0.03f + 0.09f * heat)) * (0.55f + 0.6f * heat);
        const float crustTexture = fbm(Basis::Value, q * 12.0f, 2007, {4, 0.5f});
        const float crustShade = 0.05f + 0.06f * crustTexture + 0.05f * smoothstep(0.0f, 0.3f, crack);
        const Color crust = Color{crustShade * 1.3f, crustShade * 0.95f, crustShade * 0.85f, 1};
        const Color molten = heatRamp()(clamp01(glow));
        return crust + molten * clamp01(glow * 1.4f);
    });
}

void paintFlameSprite(Canvas& canvas) {
    const Vec2 size = canvas.size();
    canvas.shade([&](int x, int y) {
        const Vec2 uv = unitCoords(canvas, x, y);
        const float height = 1.0f - uv.y;  // 0 at the base, 1 at the top
        const float across = (uv.x - 0.5f) * size.x / size.y;
        // Tongues of flame: noise stretched upward and pushed sideways by a slower noise.
        const Vec2 p{across * 3.0f, height * 1.6f};
        const float sway = fbm(Basis::Gradient, {p.x * 0.5f, p.y * 0.8f}, 2011, {3, 0.5f});
        const float tongues = 0.5f + 0.5f * fbm(Basis::Gradient, {p.x * 3.5f + sway * 0.8f, p.y * 1.3f}, 2013, {5, 0.5f});
        const float width = 0.36f * (1.0f - height * 0.8f);
        const float body = 1.0f - smoothstep(width * 0.45f, width, std::fabs(across + sway * 0.1f * height));
        const float heat = clamp01(body * (1.15f - height * 1.35f) + (tongues - 0.5f) * (0.6f + 1.4f * height) * body);
        if (heat <= 0.0f) return Color{0, 0, 0, 0};
        const Color c = heatRamp()(heat);
        return withAlpha(c, clamp01(heat * 1.6f));
    });
}

}  // namespace imagegen
