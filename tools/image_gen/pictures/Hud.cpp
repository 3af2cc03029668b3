// The pilot's head-up display: reticle, pitch ladder, heading tape and speed and altitude tapes,
// drawn in one colour on a transparent background for compositing over the view outside.

#include <cmath>
#include <string>

#include "core/BlockFont.h"
#include "core/Shapes.h"
#include "pictures/Pictures.h"

namespace imagegen {
namespace {

constexpr Color kHud = hex(0x7dffb0);

// Left-pads with zeros to the given width, so 90 at width 3 becomes "090"; a longer string is
// returned unchanged.
std::string padded(int value, std::size_t width) {
    std::string s = std::to_string(value);
    while (s.size() < width) s = "0" + s;
    return s;
}

// Draws a scale that moves with the value: tick i sits 46 px from the middle, with higher values
// upward, and is labelled center + i * step. Ticks within 10 px of either end are skipped; with
// r.h = 440, i = 5 lands at r.y - 10, so only i from -4 to 4 (not 0) are drawn.
void verticalTape(Canvas& canvas, Rect r, int center, int step, bool ticksOnLeft, float cell) {
    strokeRoundedRect(canvas, r, 4, 2, withAlpha(kHud, 0.8f));
    const float pixelsPerStep = 46.0f;
    for (int i = -6; i <= 6; ++i) {
        const float y = r.y + r.h * 0.5f - static_cast<float>(i) * pixelsPerStep;
        if (i == 0 || y < r.y + 10 || y > r.y + r.h - 10) continue;  // the value box covers i == 0
        const float tickX = ticksOnLeft ? r.x : r.x + r.w - 18;
        drawLine(canvas, {tickX, y}, {tickX + 18, y}, 2, kHud);
        const std::string label = std::to_string(center + i * step);
        // With ticks on the right, the labels are right-aligned 26 px in from that edge.
        const float tx = ticksOnLeft ? r.x + 26 : r.x + r.w - 26 - textWidth(label, cell);
        // Raising the text by 3.5 cells centres it vertically on the tick.
        drawText(canvas, {tx, y - cell * 3.5f}, label, {cell, 0.15f, withAlpha(kHud, 0.85f)});
    }
    // Current-value box pointing into the tape.
    const Rect box{r.x - 6, r.y + r.h * 0.5f - 22, r.w + 12, 44};
    // A mostly opaque fill, so the tape lines behind the box do not show through.
    fillRoundedRect(canvas, box, 4, Color{0, 0.08f, 0.04f, 0.8f});
    strokeRoundedRect(canvas, box, 4, 2.5f, kHud);
    const std::string value = std::to_string(center);
    // The current value is drawn 1.3 times larger and centred in the box.
    drawText(canvas, {box.center().x - textWidth(value, cell * 1.3f) * 0.5f, box.y + 8}, value, {cell * 1.3f, 0.15f, kHud});
}

}  // namespace

void paintHudOverlay(Canvas& canvas) {
    // Clears every pixel to transparent first, so only the drawn symbols are opaque.
    canvas.shade([](int, int) { return Color{0, 0, 0, 0}; });
    const Vec2 size = canvas.size();
    const Vec2 c = size * 0.5f;
    // Sizes are laid out for a 720 px tall canvas and scaled by k; a 1440 px canvas gives k = 2.
    const float k = size.y / 720.0f;
    // Reticle: a broken circle, centre pip and wings.
    for (int q = 0; q < 4; ++q) {
        // Four arcs of 1.05 rad, one starting in each quarter turn, leave gaps of about 0.52 rad.
        const float a = kPi * 0.5f * static_cast<float>(q) + 0.25f;
        strokeArc(canvas, c, 40 * k, a, a + 1.05f, 2.5f * k, kHud);
    }
    fillCircle(canvas, c, 3 * k, kHud);
    drawLine(canvas, c - Vec2{110 * k, 0}, c - Vec2{55 * k, 0}, 3 * k, kHud);
    drawLine(canvas, c + Vec2{55 * k, 0}, c + Vec2{110 * k, 0}, 3 * k, kHud);
    // Pitch ladder, rolled a few degrees.
    const float roll = -0.08f;
    // Rungs are 9 px per degree, every 5 degrees from -20 to 20. Zero is skipped because the
    // horizon line below is drawn on its own.
    for (int deg = -20; deg <= 20; deg += 5) {
        if (deg == 0) continue;
        // Positive pitch goes up the screen, hence the negative y.
        const float y = -static_cast<float>(deg) * 9.0f * k;
        const float half = 150 * k, gap = 70 * k;
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 a = c + rotate({side * gap, y}, roll), b = c + rotate({side * half, y}, roll);
            // The dashes start at t = 0, 0.25, 0.5 and 0.75, each running 0.15 of the rung.
            if (deg < 0) {
                // Below the horizon the rungs are dashed.
                for (float t = 0; t < 1.0f; t += 0.25f)
                    drawLine(canvas, a + (b - a) * t, a + (b - a) * (t + 0.15f), 2 * k, withAlpha(kHud, 0.85f));
            } else {
                drawLine(canvas, a, b, 2 * k, withAlpha(kHud, 0.85f));
            }
            // The end tick points down for rungs above the horizon and up for rungs below it.
            drawLine(canvas, b, b + rotate({0, deg > 0 ? 10 * k : -10 * k}, roll), 2 * k, withAlpha(kHud, 0.85f));
        }
        drawText(canvas, c + rotate({165 * k, y - 7 * k}, roll), std::to_string(std::abs(deg)), {2 * k, 0.15f, withAlpha(kHud, 0.85f)});
    }
    // The horizon line is broken by a gap from -70k to 70k around the reticle.
    const Vec2 h0 = c + rotate({-300 * k, 0}, roll), h1 = c + rotate({300 * k, 0}, roll);
    drawLine(canvas, h0, c + rotate({-70 * k, 0}, roll), 2.5f * k, kHud);
    drawLine(canvas, c + rotate({70 * k, 0}, roll), h1, 2.5f * k, kHud);
    // Heading tape across the top.
    const Rect tape{c.x - 300 * k, 30 * k, 600 * k, 50 * k};
    strokeRoundedRect(canvas, tape, 4, 2, withAlpha(kHud, 0.8f));
    for (int i = -6; i <= 6; ++i) {
        const float x = c.x + static_cast<float>(i) * 46 * k - 20 * k;
        if (x < tape.x + 8 || x > tape.x + tape.w - 8) continue;
        // The double modulo keeps the heading in 0 to 359 even for a negative sum.
        const int heading = ((270 + i * 5) % 360 + 360) % 360;
        // Every 10 degrees is a long tick with a three-digit label; 5-degree steps such as 265 get
        // a short tick only.
        const bool major = heading % 10 == 0;
        drawLine(canvas, {x, tape.y + tape.h}, {x, tape.y + tape.h - (major ? 16 : 8) * k}, 2, kHud);
        if (major) drawText(canvas, {x - textWidth(padded(heading, 3), 2 * k) * 0.5f, tape.y + 8 * k}, padded(heading, 3), {2 * k, 0.15f, kHud});
    }
    // The caret points up at the tape from just below its centre.
    const Vec2 caret[] = {{c.x, tape.y + tape.h + 2}, {c.x - 10 * k, tape.y + tape.h + 16 * k}, {c.x + 10 * k, tape.y + tape.h + 16 * k}};
    fillPolygon(canvas, caret, kHud);
    // Speed tape: ticks on its right edge, facing the centre of the screen.
    verticalTape(canvas, {90 * k, c.y - 220 * k, 120 * k, 440 * k}, 320, 10, false, 2.4f * k);
    // Altitude tape: ticks on its left edge, again facing the centre.
    verticalTape(canvas, {size.x - 210 * k, c.y - 220 * k, 120 * k, 440 * k}, 12500, 100, true, 2.4f * k);
    drawText(canvas, {90 * k, c.y + 240 * k}, "KTS", {2.4f * k, 0.15f, kHud});
    drawText(canvas, {size.x - 210 * k, c.y + 240 * k}, "ALT FT", {2.4f * k, 0.15f, kHud});
    // Corner brackets and the status line.
    for (const float sx : {-1.0f, 1.0f})
        for (const float sy : {-1.0f, 1.0f}) {
            // Each bracket's corner sits 30k in from the canvas edge, and its two arms point back
            // inward.
            const Vec2 corner = c + Vec2{sx * (size.x * 0.5f - 30 * k), sy * (size.y * 0.5f - 30 * k)};
            drawLine(canvas, corner, corner - Vec2{sx * 60 * k, 0}, 3 * k, withAlpha(kHud, 0.7f));
            drawLine(canvas, corner, corner - Vec2{0, sy * 60 * k}, 3 * k, withAlpha(kHud, 0.7f));
        }
    // The status line is centred horizontally near the bottom of the canvas.
    drawText(canvas, {c.x - textWidth("GEAR DOWN   FLAPS 30   APPR", 2.4f * k) * 0.5f, size.y - 80 * k}, "GEAR DOWN   FLAPS 30   APPR",
             {2.4f * k, 0.15f, kHud});
}

}  // namespace imagegen
