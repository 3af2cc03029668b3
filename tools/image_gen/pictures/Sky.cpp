// Launch-day skies: dawn over the pad with the rocket on its tower, and the exhaust cloud after lift-off.

#include <cmath>
#include <vector>

#include "core/ColorRamp.h"
#include "core/Noise.h"
#include "core/Shapes.h"
#include "pictures/PaintUtil.h"
#include "pictures/Pictures.h"

namespace imagegen {
namespace {

// Rocket on its pad beside a lattice service tower, as a black silhouette standing on `groundY`.
void drawLaunchComplex(Canvas& canvas, float baseX, float groundY, float scale, Color ink) {
    const float towerW = 38 * scale, towerH = 330 * scale;
    const float towerX = baseX - 70 * scale;
    // Tower legs and bracing.
    fillRect(canvas, {towerX, groundY - towerH, 5 * scale, towerH}, ink);
    fillRect(canvas, {towerX + towerW - 5 * scale, groundY - towerH, 5 * scale, towerH}, ink);
    for (float y = groundY - towerH; y < groundY - 10 * scale; y += 26 * scale) {
        drawLine(canvas, {towerX, y}, {towerX + towerW, y + 26 * scale}, 2.2f * scale, ink);
        drawLine(canvas, {towerX + towerW, y}, {towerX, y + 26 * scale}, 2.2f * scale, ink);
        fillRect(canvas, {towerX, y, towerW, 3 * scale}, ink);
    }
    fillRect(canvas, {towerX - 8 * scale, groundY - towerH - 30 * scale, towerW + 16 * scale, 30 * scale}, ink);
    drawLine(canvas, {towerX + towerW * 0.5f, groundY - towerH - 30 * scale},
             {towerX + towerW * 0.5f, groundY - towerH - 90 * scale}, 3 * scale, ink);
    // Service arms reaching the rocket.
    for (const float armY : {0.3f, 0.55f, 0.8f})
        fillRect(canvas, {towerX + towerW, groundY - towerH * armY, 36 * scale, 6 * scale}, ink);
    // The rocket: core stage, two boosters, nose cone.
    const float coreW = 30 * scale, coreH = 300 * scale;
    const float coreX = baseX - coreW * 0.5f;
    fillRect(canvas, {coreX, groundY - coreH - 20 * scale, coreW, coreH}, ink);
    const Vec2 nose[] = {{coreX, groundY - coreH - 20 * scale}, {baseX, groundY - coreH - 75 * scale},
                         {coreX + coreW, groundY - coreH - 20 * scale}};
    fillPolygon(canvas, nose, ink);
    for (const float side : {-1.0f, 1.0f}) {
        const float bx = baseX + side * (coreW * 0.5f + 8 * scale) - 8 * scale;
        fillRoundedRect(canvas, {bx, groundY - 190 * scale, 16 * scale, 175 * scale}, 7 * scale, ink);
    }
    // The pad.
    fillRect(canvas, {baseX - 140 * scale, groundY - 22 * scale, 280 * scale, 22 * scale}, ink);
}

}  // namespace

void paintLaunchSky(Canvas& canvas) {
    const Vec2 size = canvas.size();
    const float horizon = size.y * 0.8f;
    const Vec2 sun{size.x * 0.68f, horizon - size.y * 0.03f};
    const ColorRamp sky{{0.0f, hex(0x0b1636)}, {0.35f, hex(0x2c3f73)}, {0.62f, hex(0x7a5f86)},
                        {0.82f, hex(0xe08a5a)}, {1.0f, hex(0xffc27a)}};
    canvas.shade([&](int x, int y) {
        const Vec2 p = pixelCenter(x, y);
        const Vec2 uv = p / size.y;
        const float height = clamp01(p.y / horizon);
        const float sunDist = length(p - sun) / size.y;
        Color c = sky(height) + hex(0xffb070) * (0.55f * std::exp(-sunDist * 4.0f)) +
                  hex(0xfff0d0) * (0.9f * std::exp(-sunDist * 40.0f));
        // Thin strata of cloud, lit from beneath by the low sun.
        const float layer = band(0.28f, 0.4f, 0.6f, 0.72f, height);
        const float cloud = fbm(Basis::Gradient, {uv.x * 2.5f, uv.y * 9.0f}, 901, {6, 0.55f});
        const float density = smoothstep(0.0f, 0.35f, cloud) * layer;
        const Color lit = lerp(hex(0x3a2f4d), hex(0xffa27a), smoothstep(0.35f, 0.75f, height)) *
                          (0.7f + 0.6f * std::exp(-sunDist * 2.0f));
        c = lerp(c, lit, density * 0.85f);
        if (p.y > horizon) {
            const float ground = fbm(Basis::Gradient, {uv.x * 30.0f, uv.y * 8.0f}, 903, {3, 0.5f});
            c = hex(0x0d0a10) * (1.0f + 0.4f * ground) + hex(0x3a2018) * (0.4f * std::exp(-(p.y - horizon) / 20.0f));
        }
        return c;
    });
    // A ragged tree line along the horizon, then the launch complex.
    std::vector<Vec2> trees{{0, size.y}};
    for (float x = 0; x <= size.x; x += 6) {
        const float h = 10 + 14 * (0.5f + 0.5f * fbm(Basis::Value, {x / 40.0f, 0.5f}, 905, {3, 0.5f}));
        trees.push_back({x, horizon - h});
    }
    trees.push_back({size.x, size.y});
    fillPolygon(canvas, trees, hex(0x08060a));
    drawLaunchComplex(canvas, size.x * 0.3f, horizon, size.y / 1080.0f * 1.5f, hex(0x050407));
}

void paintExhaustSmoke(Canvas& canvas) {
    const Vec2 size = canvas.size();
    const float aspect = size.x / size.y;
    // Where the cloud is, in [0, 1]: a column rising from the pad that widens with height, over a
    // bank rolling out sideways along the ground.
    auto shape = [&](Vec2 uv) {
        const float cx = 0.5f * aspect + 0.05f * std::sin(uv.y * 5.0f);
        const float width = 0.12f + 0.25f * uv.y * uv.y;
        const float column = 1.0f - smoothstep(width * 0.5f, width * 1.2f, std::fabs(uv.x * aspect - cx));
        const float bank = smoothstep(0.55f, 0.85f, uv.y + 0.06f * std::sin(uv.x * aspect * 3.0f));
        return std::max(column, bank);
    };
    auto billows = [&](Vec2 uv) { return turbulence(Vec2{uv.x * aspect, uv.y} * 2.6f, 911, {5, 0.45f}); };
    const Vec2 fire{0.5f * aspect, 1.05f};
    const Vec2 toLight = Vec2{-5.0f, -7.0f} / size.y;
    canvas.shade([&](int x, int y) {
        const Vec2 uv = unitCoords(canvas, x, y);
        const Color sky = lerp(hex(0x1d4f8f), hex(0x9cc1e0), uv.y);
        const float s = shape(uv);
        if (s <= 0.0f) return sky;
        const float b = billows(uv);
        const float d = clamp01((s - 0.55f + 0.65f * b) * 3.0f);
        if (d <= 0.0f) return sky;
        // Bulges facing the sun (upper left) are bright, their undersides fall into shadow.
        const float facing = b - billows(uv + toLight);
        const float lit = clamp01(0.55f + 6.0f * facing + 0.25f * b);
        Color smoke = lerp(hex(0x4a4744), hex(0xf4f1ea), lit);
        const float glow = std::exp(-length(Vec2{uv.x * aspect, uv.y} - fire) * 5.0f);
        smoke = smoke + hex(0xff7a2a) * (1.4f * glow) + hex(0xffe6b0) * (1.5f * std::pow(glow, 4.0f));
        return lerp(sky, smoke, d);
    });
}

}  // namespace imagegen
