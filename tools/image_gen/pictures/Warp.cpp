// Hyperspace: star streaks rushing out of a bright vanishing point.

#include <cmath>

#include "core/Hash.h"
#include "pictures/PaintUtil.h"
#include "pictures/Pictures.h"
#include "pictures/Stars.h"

namespace imagegen {
namespace {

struct StreakLayer {
    int spokes;          // angular slots around the centre
    float occupancy;     // fraction of slots holding a streak
    float width;         // streak half-width in pixels at unit radius of the frame
    std::uint32_t seed;
};

// Light from the streaks of one layer at polar position (r, theta); r is in frame heights.
Color streakLight(const StreakLayer& layer, float r, float theta, float pixelsPerUnit) {
    const float slot = theta / kTau * static_cast<float>(layer.spokes);
    const int base = static_cast<int>(std::floor(slot));
    Color sum{0, 0, 0, 1};
    for (int k = base - 1; k <= base + 1; ++k) {
        const int index = wrapIndex(k, layer.spokes);
        const std::uint32_t h = hash2(index, 0, layer.seed);
        if (unitFloat(h) > layer.occupancy) continue;
        const float offset = unitFloat(mix32(h)) - 0.5f;
        const float start = 0.05f + 0.6f * unitFloat(mix32(h + 1));
        const float len = 0.15f + 0.7f * unitFloat(mix32(h + 2));
        const float along = (r - start) / len;
        if (along < 0.0f || along > 1.0f) continue;
        const float angular = (slot - (static_cast<float>(k) + 0.5f + offset * 0.6f)) / static_cast<float>(layer.spokes) * kTau;
        const float across = std::fabs(angular) * r * pixelsPerUnit;
        const float halfWidth = 0.4f + layer.width * r;
        const float profile = clamp01(1.0f - across / halfWidth);
        // Streaks brighten toward their outer end, as if the stars were passing close.
        const float intensity = profile * profile * along * (1.0f - smoothstep(0.85f, 1.0f, along)) * 1.6f;
        sum = sum + starColor(0.55f + 0.45f * unitFloat(mix32(h + 3))) * intensity;
    }
    return sum;
}

}  // namespace

void paintWarpTunnel(Canvas& canvas) {
    const Vec2 size = canvas.size();
    const Vec2 center = size * 0.5f;
    const StreakLayer layers[] = {{720, 0.55f, 1.5f, 601}, {420, 0.45f, 3.0f, 602}, {180, 0.35f, 5.5f, 603}};
    canvas.shade([&](int x, int y) {
        const Vec2 d = (pixelCenter(x, y) - center) / size.y;
        const float r = length(d);
        const float theta = std::atan2(d.y, d.x) + kPi;
        Color light = hex(0x02040c) + hex(0x1c3a7a) * (0.35f * std::exp(-r * 3.0f));
        light = light + hex(0xcfe4ff) * (0.9f * std::exp(-r * r * 180.0f));
        for (const StreakLayer& layer : layers) light = light + streakLight(layer, r, theta, size.y);
        return Color{clamp01(light.r), clamp01(light.g), clamp01(light.b), 1};
    });
}

}  // namespace imagegen
