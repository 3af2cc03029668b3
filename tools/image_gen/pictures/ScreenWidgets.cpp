/*
 * Draws screen bezels and the widgets shown on them, each in one ink colour with secondary strokes
 * faded by dim. Callers first call drawScreen, pass the rectangle it returns to a content widget,
 * and call drawScanlines last, since it only darkens pixels already drawn. Seeded widgets take all
 * their randomness from the seed, so a given seed always redraws the same picture.
 */
#include "pictures/ScreenWidgets.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/BlockFont.h"
#include "core/Hash.h"
#include "core/Noise.h"
#include "core/Rng.h"
#include "pictures/EarthSurface.h"
#include "pictures/PaintUtil.h"

namespace imagegen {
namespace {

// drawReadout picks from these with rng.below(20), which must match the count here.
constexpr const char* kWords[] = {"FUEL", "OXY", "PRESS", "TEMP", "ALT", "VEL", "HDG", "ROLL", "PITCH", "YAW",
                                  "PWR", "BUS A", "BUS B", "COMM", "NAV", "GYRO", "CABIN", "THRUST", "ORBIT", "SEP"};

// Scales only the alpha, so faded strokes keep the ink's hue.
Color dim(Color c, float f) { return withAlpha(c, c.a * f); }

}  // namespace

// Returns the glass inset by a further 10; callers widen it back with inset(-10) to scanline the
// whole glass.
Rect drawScreen(Canvas& canvas, Rect r, Color tint) {
    fillRoundedRect(canvas, r, 10, hex(0x1a1c20));
    fillRoundedRect(canvas, r.inset(4), 8, hex(0x2a2d33));
    const Rect glass = r.inset(14);
    fillRoundedRect(canvas, glass, 6, hex(0x050807));
    fillRoundedRect(canvas, glass, 6, withAlpha(tint, 0.06f));
    return glass.inset(10);
}

// Only interior grid lines are drawn: seven at eighths across, four at fifths down.
void drawLineGraph(Canvas& canvas, Rect r, std::uint32_t seed, Color ink) {
    for (int i = 1; i < 8; ++i) {
        const float x = r.x + r.w * static_cast<float>(i) / 8.0f;
        drawLine(canvas, {x, r.y}, {x, r.y + r.h}, 1.0f, dim(ink, 0.18f));
    }
    for (int i = 1; i < 5; ++i) {
        const float y = r.y + r.h * static_cast<float>(i) / 5.0f;
        drawLine(canvas, {r.x, y}, {r.x + r.w, y}, 1.0f, dim(ink, 0.18f));
    }
    // Both curves share the seed but sample fbm at different y offsets, so they differ; clamp01
    // and 1 - v keep the trace inside r with larger values higher.
    for (int curve = 0; curve < 2; ++curve) {
        Vec2 prev{};
        for (int i = 0; i <= 120; ++i) {
            const float t = static_cast<float>(i) / 120.0f;
            const float v = 0.5f + 0.42f * fbm(Basis::Gradient, {t * 4.0f, static_cast<float>(curve) * 9.0f}, seed, {4, 0.5f}) +
                            (curve == 1 ? 0.15f * std::sin(t * 18.0f) : 0.0f);
            const Vec2 p{r.x + r.w * t, r.y + r.h * (1.0f - clamp01(v))};
            if (i > 0) drawLine(canvas, prev, p, 2.2f, curve == 0 ? ink : dim(ink, 0.55f));
            prev = p;
        }
    }
}

// Each bar takes the middle 70% of its r.w / 12 slot.
void drawBarChart(Canvas& canvas, Rect r, std::uint32_t seed, Color ink) {
    Rng rng(seed);
    const int bars = 12;
    const float slot = r.w / static_cast<float>(bars);
    for (int i = 0; i < bars; ++i) {
        // Segments are 5 tall every 8 up to the bar's height; only bars above 0.85 turn red in r's
        // top quarter.
        const float v = rng.uniform(0.15f, 0.95f);
        const float x = r.x + slot * static_cast<float>(i) + slot * 0.15f;
        // Segmented like an LED column.
        for (float y = r.y + r.h - 6; y > r.y + r.h * (1.0f - v); y -= 8)
            fillRect(canvas, {x, y, slot * 0.7f, 5}, v > 0.85f && y < r.y + r.h * 0.25f ? hex(0xff4a3a) : ink);
    }
}

void drawReadout(Canvas& canvas, Rect r, std::uint32_t seed, Color ink, float cell) {
    Rng rng(seed);
    const float lineH = cell * 10.0f;
    // Lines sit 10 cells apart and need 7 cells of height, so cell 3.5 and r.h 290 give nine
    // lines.
    for (float y = r.y; y + cell * 7 <= r.y + r.h; y += lineH) {
        std::string line = kWords[rng.below(20)];
        while (line.size() < 8) line += ' ';
        line += std::to_string(rng.below(9000) + 100) + "." + std::to_string(rng.below(10));
        if (rng.chance(0.3f)) line += rng.chance(0.5f) ? " OK" : " +";
        // Lines are cut to the characters r.w holds; about one line in ten is drawn amber.
        const std::size_t maxChars = static_cast<std::size_t>(r.w / (cell * kGlyphAdvance));
        if (line.size() > maxChars) line.resize(maxChars);
        drawText(canvas, {r.x, y}, line, {cell, 0.18f, rng.chance(0.1f) ? hex(0xffc040) : ink});
    }
}

void drawRadar(Canvas& canvas, Vec2 center, float radius, std::uint32_t seed, Color ink) {
    const float sweep = -0.9f;
    // The beam leaves a fading wedge behind it.
    fillCoverage(canvas, {center.x - radius, center.y - radius, 2 * radius, 2 * radius}, ink, [&](Vec2 p) {
        const Vec2 d = p - center;
        if (length(d) > radius) return 0.0f;
        // Adding kTau once is enough because behind starts above -4.1. Alpha is 0.35 at the beam
        // and fades quadratically to zero 1.2 radians behind it, so 0.6 gives 0.0875.
        float behind = sweep - std::atan2(d.y, d.x);
        while (behind < 0) behind += kTau;
        return behind < 1.2f ? 0.35f * std::pow(1.0f - behind / 1.2f, 2.0f) : 0.0f;
    });
    for (int i = 1; i <= 4; ++i) strokeCircle(canvas, center, radius * static_cast<float>(i) / 4.0f, 1.5f, dim(ink, 0.45f));
    drawLine(canvas, center - Vec2{radius, 0}, center + Vec2{radius, 0}, 1.2f, dim(ink, 0.35f));
    drawLine(canvas, center - Vec2{0, radius}, center + Vec2{0, radius}, 1.2f, dim(ink, 0.35f));
    // One tick every 5 degrees, longer every 30.
    for (int i = 0; i < 72; ++i) {
        const float a = kTau * static_cast<float>(i) / 72.0f;
        const Vec2 dir{std::cos(a), std::sin(a)};
        drawLine(canvas, center + dir * radius * (i % 6 == 0 ? 0.93f : 0.97f), center + dir * radius, 1.5f, dim(ink, 0.6f));
    }
    drawLine(canvas, center, center + Vec2{std::cos(sweep), std::sin(sweep)} * radius, 2.5f, ink);
    // Nine blips from a fresh Rng, between 15% and 90% of the radius, each a dot with glow.
    Rng rng(seed);
    for (int i = 0; i < 9; ++i) {
        const float a = rng.uniform(0, kTau), d = rng.uniform(0.15f, 0.9f) * radius;
        const Vec2 at = center + Vec2{std::cos(a), std::sin(a)} * d;
        fillCircle(canvas, at, radius * 0.012f + 2.0f, ink);
        addGlow(canvas, at, radius * 0.01f + 2.0f, ink, 0.5f);
    }
}

void drawGauge(Canvas& canvas, Vec2 center, float radius, float value, Color ink) {
    // A 270 degree scale; with y growing downward its gap is centred below the hub, and a value of
    // 0.5 points the needle straight up.
    const float a0 = kPi * 0.75f, a1 = kPi * 2.25f;
    strokeArc(canvas, center, radius, a0, a1, radius * 0.06f, dim(ink, 0.3f));
    const float av = mix(a0, a1, clamp01(value));
    strokeArc(canvas, center, radius, a0, av, radius * 0.06f, ink);
    for (int i = 0; i <= 10; ++i) {
        const float a = mix(a0, a1, static_cast<float>(i) / 10.0f);
        const Vec2 dir{std::cos(a), std::sin(a)};
        drawLine(canvas, center + dir * radius * 0.78f, center + dir * radius * 0.88f, 2.0f, dim(ink, 0.7f));
    }
    drawLine(canvas, center, center + Vec2{std::cos(av), std::sin(av)} * radius * 0.75f, radius * 0.05f, ink);
    fillCircle(canvas, center, radius * 0.08f, ink);
}

void drawWorldMap(Canvas& canvas, Rect r, float dotPitch, Color ink) {
    // Counts truncate, so r.w 700 at pitch 9 gives 77 columns and a 7-unit empty margin.
    const int cols = static_cast<int>(r.w / dotPitch), rows = static_cast<int>(r.h / dotPitch);
    std::vector<float> land(static_cast<std::size_t>(cols) * rows);
    // Each parallel task writes only its own row of land; the drawing happens afterwards on one
    // thread.
    parallelRows(rows, [&](int j) {
        for (int i = 0; i < cols; ++i) {
            const Vec2 uv{(static_cast<float>(i) + 0.5f) / static_cast<float>(cols), (static_cast<float>(j) + 0.5f) / static_cast<float>(rows)};
            land[static_cast<std::size_t>(j) * cols + i] = earthElevation(spherePoint(uv));
        }
    });
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            const float e = land[static_cast<std::size_t>(j) * cols + i];
            const Vec2 at{r.x + (static_cast<float>(i) + 0.5f) * dotPitch, r.y + (static_cast<float>(j) + 0.5f) * dotPitch};
            // Land dots are three times the radius of sea dots, with alpha rising from 0.55 to
            // full at elevation 1/3.
            if (e > 0) fillCircle(canvas, at, dotPitch * 0.36f, dim(ink, 0.55f + 0.45f * clamp01(e * 3.0f)));
            else fillCircle(canvas, at, dotPitch * 0.12f, dim(ink, 0.18f));
        }
}

void drawSchematic(Canvas& canvas, Rect r, Color ink) {
    const float cx = r.x + r.w * 0.5f, w = r.w * 0.12f;
    const float top = r.y + r.h * 0.06f, bottom = r.y + r.h * 0.94f;
    const Vec2 outline[] = {{cx, top}, {cx + w, top + r.h * 0.18f}, {cx + w, bottom - r.h * 0.1f}, {cx + w * 2.2f, bottom},
                            {cx - w * 2.2f, bottom}, {cx - w, bottom - r.h * 0.1f}, {cx - w, top + r.h * 0.18f}};
    for (std::size_t i = 0; i < std::size(outline); ++i)
        drawLine(canvas, outline[i], outline[(i + 1) % std::size(outline)], 2.0f, ink);
    for (const float s : {0.3f, 0.5f, 0.7f}) {
        const float y = top + (bottom - top) * s;
        drawLine(canvas, {cx - w, y}, {cx + w, y}, 1.5f, dim(ink, 0.7f));
        drawLine(canvas, {cx + w * 1.4f, y}, {r.x + r.w * 0.95f, y}, 1.0f, dim(ink, 0.5f));
        // Turns 0.3, 0.5 and 0.7 into stages 1, 2 and 3.
        drawText(canvas, {r.x + r.w * 0.72f, y - 16}, "STG " + std::to_string(static_cast<int>(s * 10) / 2), {2.0f, 0.15f, ink});
    }
    drawLine(canvas, {cx, top}, {cx, bottom}, 1.0f, dim(ink, 0.35f));
}

void drawScanlines(Canvas& canvas, Rect r, float strength) {
    // Clamped to the canvas because callers pass widened and whole-canvas rectangles.
    const int y0 = std::max(0, static_cast<int>(r.y)), y1 = std::min(canvas.height(), static_cast<int>(r.y + r.h));
    const int x0 = std::max(0, static_cast<int>(r.x)), x1 = std::min(canvas.width(), static_cast<int>(r.x + r.w));
    // Darkens every second row from y0, so which rows change depends on where r starts.
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; ++x) canvas.at(x, y) = canvas.at(x, y) * (1.0f - strength);
}

}  // namespace imagegen
