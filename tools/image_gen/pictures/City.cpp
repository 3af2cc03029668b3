// A city at night across the water: three rows of towers with lit windows and its reflection.

#include <cmath>
#include <vector>

#include "core/Hash.h"
#include "core/Noise.h"
#include "core/Rng.h"
#include "core/Shapes.h"
#include "pictures/PaintUtil.h"
#include "pictures/Pictures.h"
#include "pictures/Stars.h"

namespace imagegen {
namespace {

struct Tower {
    float x, width, top;
    std::uint32_t id;
};

struct SkylineRow {
    std::vector<Tower> towers;
    Color body;
    float windowSize;
    float litShare;
};

SkylineRow makeRow(Rng& rng, float width, float waterline, float minHeight, float maxHeight, float windowSize,
                   Color body, float litShare) {
    SkylineRow row{{}, body, windowSize, litShare};
    for (float x = -20; x < width + 20;) {
        const float w = windowSize * static_cast<float>(6 + rng.below(14));
        const float hgt = rng.uniform(minHeight, maxHeight) * (rng.chance(0.12f) ? 1.6f : 1.0f);
        row.towers.push_back({x, w, waterline - hgt, rng.next()});
        x += w + (rng.chance(0.3f) ? rng.uniform(2.0f, 12.0f) : 0.0f);
    }
    return row;
}

// Colour of a tower at p, or no value when p is above it or in the gap between towers.
bool towerColor(const SkylineRow& row, Vec2 p, Color* out) {
    for (const Tower& t : row.towers) {
        if (p.x < t.x || p.x >= t.x + t.width || p.y < t.top) continue;
        const float lx = p.x - t.x, ly = p.y - t.top;
        const float cell = row.windowSize;
        const int cx = static_cast<int>(lx / cell), cy = static_cast<int>(ly / cell);
        const float fx = lx / cell - static_cast<float>(cx), fy = ly / cell - static_cast<float>(cy);
        Color c = row.body;
        const bool inWindow = fx > 0.25f && fx < 0.75f && fy > 0.3f && fy < 0.8f && lx > cell * 0.5f &&
                              lx < t.width - cell * 0.5f;
        const std::uint32_t h = hash2(cx, cy, t.id);
        // Whole floors go dark together now and then, which reads as offices closing.
        const bool floorLit = unitFloat(hash2(cy, 7, t.id)) < 0.8f;
        if (inWindow && floorLit && unitFloat(h) < row.litShare) {
            const float warm = unitFloat(mix32(h));
            c = lerp(hex(0xffd27a), hex(0xcfe6ff), warm > 0.75f ? 1.0f : 0.0f) * (0.6f + 0.5f * unitFloat(mix32(h + 1)));
        }
        *out = c;
        return true;
    }
    return false;
}

}  // namespace

void paintCityNight(Canvas& canvas) {
    const Vec2 size = canvas.size();
    const float waterline = size.y * 0.72f;
    const float k = size.y / 720.0f;
    Rng rng(941);
    const SkylineRow rows[] = {
        makeRow(rng, size.x, waterline, 40 * k, 200 * k, 5 * k, hex(0x0e1120), 0.45f),
        makeRow(rng, size.x, waterline, 60 * k, 300 * k, 7 * k, hex(0x0a0c16), 0.35f),
        makeRow(rng, size.x, waterline, 30 * k, 140 * k, 9 * k, hex(0x06070c), 0.3f),
    };
    auto scene = [&](Vec2 p) {
        const float t = p.y / waterline;
        Color c = lerp(hex(0x050716), hex(0x3a2a45), std::pow(t, 2.5f)) + hex(0x8a4a2a) * (0.35f * std::pow(t, 8.0f));
        for (int i = 2; i >= 0; --i) {
            Color tower;
            if (towerColor(rows[i], p, &tower)) {
                c = tower;
                break;
            }
        }
        return c;
    };
    canvas.shade([&](int x, int y) {
        const Vec2 p = pixelCenter(x, y);
        if (p.y < waterline) return scene(p);
        // The water mirrors the skyline, broken up by ripples that widen toward the viewer.
        const float depth = (p.y - waterline) / (size.y - waterline);
        const float ripple = fbm(Basis::Gradient, {p.x / (40.0f * k), p.y / (3.0f * k)}, 943, {3, 0.5f});
        const Vec2 mirrored{p.x + ripple * (4.0f + 30.0f * depth) * k, 2.0f * waterline - p.y};
        return scene(mirrored) * (0.55f - 0.25f * depth) + hex(0x05070e);
    });
    // Aircraft warning lights on the tallest towers of the middle row.
    for (const Tower& t : rows[1].towers)
        if (t.top < waterline - 260 * k) addGlow(canvas, {t.x + t.width * 0.5f, t.top - 3 * k}, 2.0f * k, hex(0xff3020), 1.2f);
    fillCircle(canvas, {size.x * 0.82f, size.y * 0.14f}, 26 * k, hex(0xf2ead8));
    addGlow(canvas, {size.x * 0.82f, size.y * 0.14f}, 40 * k, hex(0x8a90b0), 0.25f);
    scatterStars(canvas, 945, {350, 0.35f, 2.0f}, [](Vec2 uv) { return uv.y < 0.4f ? 1.0f : 0.0f; });
}

}  // namespace imagegen
