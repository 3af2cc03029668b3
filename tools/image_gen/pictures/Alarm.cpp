// Alarms: a red warning frame to lay over any scene, and the full-screen alert display.

#include <cmath>
#include <string>

#include "core/BlockFont.h"
#include "core/Noise.h"
#include "core/Shapes.h"
#include "pictures/PaintUtil.h"
#include "pictures/Pictures.h"
#include "pictures/ScreenWidgets.h"

namespace imagegen {
namespace {

constexpr Color kAlarmRed = hex(0xff2a1a);

// Warning triangle with an exclamation mark.
void warningSign(Canvas& canvas, Vec2 center, float size, Color fill, Color ink) {
    // The apex sits 0.55·size above the centre, and the base corners sit 0.6·size to either side,
    // 0.45·size below it. For size 110, that gives an apex 60.5 px up and a base 132 px wide.
    const Vec2 tri[] = {center + Vec2{0, -size * 0.55f}, center + Vec2{size * 0.6f, size * 0.45f}, center + Vec2{-size * 0.6f, size * 0.45f}};
    fillPolygon(canvas, tri, fill);
    // The bar runs from 0.25·size above the centre to 0.17·size below it. The dot sits at
    // 0.3·size, leaving a gap under the bar.
    fillRoundedRect(canvas, {center.x - size * 0.05f, center.y - size * 0.25f, size * 0.1f, size * 0.42f}, size * 0.04f, ink);
    fillCircle(canvas, center + Vec2{0, size * 0.3f}, size * 0.06f, ink);
}

// Draws a dark backing, then diagonal stripes spaced 1.4·h apart, each with edges 0.7·h wide. The
// first stripe starts h to the left of the band, so stripes enter from the left edge. Every x
// coordinate is clamped to the band, so stripes are cut off at both ends.
void hazardBand(Canvas& canvas, Rect r, Color stripe) {
    fillRect(canvas, r, Color{0.05f, 0.02f, 0.02f, 0.85f});
    for (float x = r.x - r.h; x < r.x + r.w; x += r.h * 1.4f) {
        const Vec2 quad[] = {{std::max(r.x, x), r.y + r.h}, {std::max(r.x, x + r.h * 0.7f), r.y},
                             {std::min(r.x + r.w, x + r.h * 1.4f), r.y}, {std::min(r.x + r.w, x + r.h * 0.7f), r.y + r.h}};
        // After clamping, a stripe whose top edge has no width lies outside the band and is
        // skipped.
        if (quad[2].x > quad[1].x) fillPolygon(canvas, quad, stripe);
    }
}

}  // namespace

void paintAlarmOverlay(Canvas& canvas) {
    const Vec2 size = canvas.size();
    // A red glow rising from the frame's edges, clear in the middle.
    canvas.shade([&](int x, int y) {
        const Vec2 p = pixelCenter(x, y);
        // This is the distance to the nearest canvas border.
        const float edge = std::min(std::min(p.x, size.x - p.x), std::min(p.y, size.y - p.y));
        // The alpha is 0.85 at the border, about 0.31 at 90 px in and near zero in the middle.
        const float glow = std::exp(-edge / 90.0f);
        return withAlpha(kAlarmRed, clamp01(glow * 0.85f));
    });
    hazardBand(canvas, {0, 0, size.x, 56}, hex(0xffc020, 0.9f));
    hazardBand(canvas, {0, size.y - 56, size.x, 56}, hex(0xffc020, 0.9f));
    // An 840 px box, centred horizontally, with its top at 74% of the height.
    const Rect box{size.x * 0.5f - 420, size.y * 0.74f, 840, 150};
    fillRoundedRect(canvas, box, 14, Color{0.2f, 0.0f, 0.0f, 0.78f});
    strokeRoundedRect(canvas, box, 14, 5, kAlarmRed);
    // The sign sits 90 px into the box and is centred vertically on it.
    warningSign(canvas, {box.x + 90, box.center().y}, 110, hex(0xffc020), hex(0x200000));
    drawText(canvas, {box.x + 180, box.y + 30}, "WARNING", {8.0f, 0.12f, hex(0xffffff)});
    drawText(canvas, {box.x + 182, box.y + 100}, "HULL PRESSURE LOSS DECK 4", {3.0f, 0.15f, hex(0xffb0a0)});
}

void paintAlertScreen(Canvas& canvas) {
    const Vec2 size = canvas.size();
    canvas.shade([&](int x, int y) {
        const Vec2 uv = unitCoords(canvas, x, y);
        const Vec2 p = pixelCenter(x, y);
        // Dark red field with a fine grid and a pulse of light from the centre.
        const float grid = (std::fmod(p.x, 60.0f) < 1.5f || std::fmod(p.y, 60.0f) < 1.5f) ? 0.08f : 0.0f;
        // The pulse falls off with distance from a point slightly above the middle. At a distance
        // of 1/3 in unit coordinates, it is e^-1 ≈ 0.37.
        const float pulse = std::exp(-length(uv - Vec2{0.5f, 0.45f}) * 3.0f);
        const float noise = fbm(Basis::Value, p * 0.05f, 2101, {2, 0.5f});
        return hex(0x1a0202) + kAlarmRed * (grid + 0.35f * pulse + 0.02f * noise);
    });
    hazardBand(canvas, {0, 40, size.x, 70}, hex(0xffb020));
    hazardBand(canvas, {0, size.y - 110, size.x, 70}, hex(0xffb020));
    warningSign(canvas, {size.x * 0.5f, size.y * 0.33f}, 300, hex(0xffc020), hex(0x240000));
    addGlow(canvas, {size.x * 0.5f, size.y * 0.33f}, 160, kAlarmRed, 0.25f);
    const std::string title = "ALERT";
    const float cell = 24.0f;
    // Half the measured width is subtracted from the middle to centre the title.
    drawText(canvas, {size.x * 0.5f - textWidth(title, cell) * 0.5f, size.y * 0.55f}, title, {cell, 0.1f, hex(0xffffff)});
    const std::string sub = "REACTOR COOLANT FAILURE   EVACUATE SECTOR 7";
    // The subtitle's top sits cell·8.5 = 204 px below the title's top.
    drawText(canvas, {size.x * 0.5f - textWidth(sub, 5.0f) * 0.5f, size.y * 0.55f + cell * 8.5f}, sub, {5.0f, 0.15f, hex(0xffc8b8)});
    drawReadout(canvas, {120, size.y * 0.28f, 380, 300}, 2103, hex(0xff8a70), 3.5f);
    drawBarChart(canvas, {size.x - 500, size.y * 0.3f, 380, 260}, 2105, hex(0xff8a70));
    drawScanlines(canvas, {0, 0, size.x, size.y}, 0.2f);
}

}  // namespace imagegen
