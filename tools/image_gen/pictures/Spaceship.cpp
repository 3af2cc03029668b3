// The spaceship in profile, nose to the right, cut out on a transparent background so it can be
// flown across any scene.

#include <algorithm>
#include <cmath>
#include <span>

#include "core/Hash.h"
#include "core/Noise.h"
#include "core/Shapes.h"
#include "pictures/PaintUtil.h"
#include "pictures/Pictures.h"

namespace imagegen {
namespace {

// Outline in a 1920 x 1080 frame; scaled to the canvas.
constexpr Vec2 kHull[] = {{230, 520}, {430, 440}, {1080, 410}, {1480, 455}, {1780, 532},
                          {1490, 598}, {1080, 640}, {430, 632}, {230, 586}};
constexpr Vec2 kBridge[] = {{880, 414}, {960, 344}, {1230, 340}, {1320, 426}};
constexpr Vec2 kDorsalFin[] = {{440, 445}, {330, 290}, {470, 290}, {660, 430}};
constexpr Vec2 kVentralFin[] = {{440, 628}, {350, 740}, {480, 740}, {660, 636}};
constexpr Rect kEngine{150, 470, 110, 170};

}  // namespace

void paintSpaceship(Canvas& canvas) {
    const float k = canvas.size().x / 1920.0f;
    auto scaled = [&](std::span<const Vec2> src) {
        std::vector<Vec2> out;
        for (const Vec2 v : src) out.push_back(v * k);
        return out;
    };
    const std::vector<Vec2> hull = scaled(kHull), bridge = scaled(kBridge), dorsal = scaled(kDorsalFin),
                            ventral = scaled(kVentralFin);
    const Rect engine{kEngine.x * k, kEngine.y * k, kEngine.w * k, kEngine.h * k};
    canvas.shade([&](int x, int y) {
        const Vec2 p = pixelCenter(x, y);
        const float dHull = sdPolygon(p, hull);
        const float dBridge = sdPolygon(p, bridge);
        const float dFins = std::min(sdPolygon(p, dorsal), sdPolygon(p, ventral));
        const float dEngine = sdRoundedRect(p, engine, 10 * k);
        const float d = std::min(std::min(dHull, dBridge), std::min(dFins, dEngine));
        const float alpha = clamp01(0.5f - d);
        if (alpha <= 0.0f) return Color{0, 0, 0, 0};
        // The hull is shaded as a rounded body lit from above: a highlight along its upper
        // flank, falling into shadow along the belly.
        const float t = std::clamp((p.y - 525 * k) / (115 * k), -1.0f, 1.0f);
        const float light = clamp01(0.45f - 0.45f * t + 0.35f * std::sqrt(1.0f - t * t)) +
                            0.35f * std::exp(-(t + 0.55f) * (t + 0.55f) * 30.0f);
        Color c = hex(0xa9b0ba) * (0.3f + 0.8f * light);
        if (dFins < 0.5f && dHull > 0.0f) c = hex(0x7c8591) * (0.4f + 0.7f * light);
        if (dEngine < 0.5f && dHull > 0.0f) c = hex(0x4a4e55) * (0.5f + 0.6f * light);
        // Panel lines on a staggered grid.
        const int row = static_cast<int>(p.y / (38 * k));
        const float shift = unitFloat(hash2(row, 0, 1201)) * 90 * k;
        const float gx = std::fmod(p.x + shift, 90 * k), gy = std::fmod(p.y, 38 * k);
        if (gx < 1.6f * k || gy < 1.6f * k) c = c * 0.7f;
        const float grime = fbm(Basis::Gradient, p / (200 * k), 1203, {4, 0.5f});
        c = c * (0.92f + 0.14f * grime);
        // A row of lit portholes along the hull, and the bridge's window strip.
        if (dHull < -6 * k && std::fabs(p.y - 478 * k) < 5 * k && p.x > 560 * k && p.x < 1420 * k) {
            const float wx = std::fmod(p.x, 26 * k);
            if (wx > 8 * k && wx < 18 * k) {
                const bool lit = unitFloat(hash2(static_cast<int>(p.x / (26 * k)), 1, 1205)) < 0.75f;
                c = lit ? hex(0xffe2a8) : hex(0x1a2230);
            }
        }
        if (dBridge < -4 * k && std::fabs(p.y - 372 * k) < 8 * k && p.x > 990 * k && p.x < 1250 * k) c = hex(0x9fe8ff);
        // A dark rim keeps the silhouette crisp over bright backgrounds.
        if (d > -2.5f * k) c = c * 0.55f;
        return withAlpha(c, alpha);
    });
    // Engine glow and a short plume streaming back.
    for (const float ny : {505.0f, 555.0f, 605.0f}) {
        const Vec2 nozzle{150 * k, ny * k};
        addGlow(canvas, nozzle, 14 * k, hex(0x7fb8ff), 1.0f);
        addGlow(canvas, nozzle, 5 * k, hex(0xe8f4ff), 1.5f);
        for (float t = 0; t < 1.0f; t += 0.02f)
            addGlow(canvas, nozzle - Vec2{t * 140 * k, 0}, (6 + 10 * t) * k, hex(0x4f8fff), 0.06f * (1.0f - t));
    }
    // Navigation lights.
    addGlow(canvas, {1200 * k, 340 * k}, 3 * k, hex(0xff3b2f), 1.2f);
    addGlow(canvas, {400 * k, 295 * k}, 3 * k, hex(0x3bff6a), 1.2f);
}

}  // namespace imagegen
