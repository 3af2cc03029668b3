/*
 * Paints stars by adding light to the canvas. starColor maps a 0..1 temperature through a fixed
 * colour ramp, and addStar deposits a Gaussian blob. scatterStars draws random positions, rejects
 * them against an optional density, then calls both; the brightest stars also get a glow and
 * cross-shaped spikes.
 */
#include "pictures/Stars.h"

#include <cmath>

#include "core/ColorRamp.h"
#include "core/Rng.h"
#include "core/Shapes.h"

namespace imagegen {

Color starColor(float temperature) {
    static const ColorRamp ramp{{0.0f, hex(0xffb27a)}, {0.3f, hex(0xffe2c0)}, {0.55f, hex(0xfff8f0)},
                                {0.8f, hex(0xd8e4ff)}, {1.0f, hex(0xa8c4ff)}};
    return ramp(temperature);
}

void addStar(Canvas& canvas, Vec2 at, float intensity, Color color, float sigma) {
    // Covers three sigma each way, e.g. sigma 0.55 gives reach 2, a 5x5 block.
    const int reach = static_cast<int>(std::ceil(sigma * 3.0f));
    const int cx = static_cast<int>(at.x), cy = static_cast<int>(at.y);
    const float inv = 1.0f / (2.0f * sigma * sigma);
    for (int y = cy - reach; y <= cy + reach; ++y) {
        for (int x = cx - reach; x <= cx + reach; ++x) {
            // Distance is measured from pixel centres, so a fractional position shifts the
            // falloff.
            const Vec2 d = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - at;
            canvas.addLight(x, y, color, intensity * std::exp(-dot(d, d) * inv));
        }
    }
}

void scatterStars(Canvas& canvas, std::uint64_t seed, const StarOptions& options, float (*density)(Vec2 uv)) {
    Rng rng(seed);
    const Vec2 size = canvas.size();
    int placed = 0;
    // Rejection sampling against the density; the attempt cap only matters for a near-empty density.
    for (int attempts = 0; placed < options.count && attempts < options.count * 50; ++attempts) {
        // Each attempt draws all four values before the density test, so each attempt consumes the
        // same amount of the seeded stream.
        const Vec2 uv{rng.unit(), rng.unit()};
        const float keep = rng.unit();
        const float magnitude = rng.unit();
        const float temperature = rng.unit();
        if (density != nullptr && keep > density(uv)) continue;
        ++placed;
        // Few bright stars, many faint ones.
        const float level = std::pow(magnitude, 7.0f);
        const Vec2 at{uv.x * size.x, uv.y * size.y};
        const Color color = starColor(temperature);
        const float intensity = options.brightness * (0.12f + 1.6f * level);
        addStar(canvas, at, intensity, color, 0.55f + 0.9f * level);
        // With the default threshold 0.92, only stars with level above about 0.56 get spikes.
        if (magnitude > options.spikeThreshold) {
            const float len = 6.0f + 40.0f * level;
            addGlow(canvas, at, 1.5f + 3.0f * level, color, 0.35f * options.brightness * level);
            for (int i = 0; i < 2; ++i) {
                const Vec2 dir = i == 0 ? Vec2{1, 0} : Vec2{0, 1};
                // Half-pixel steps along each axis, fading quadratically to zero at both tips.
                for (float t = -len; t <= len; t += 0.5f) {
                    const float fall = (1.0f - std::fabs(t) / len);
                    const Vec2 p = at + dir * t;
                    canvas.addLight(static_cast<int>(p.x), static_cast<int>(p.y), color,
                                    0.25f * options.brightness * level * fall * fall);
                }
            }
        }
    }
}

}  // namespace imagegen
