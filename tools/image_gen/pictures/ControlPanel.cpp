// The flight engineer's control panel: grouped sections of lit push buttons, toggle switches,
// knobs, slider tracks and seven-segment style counters, each labelled.

#include <cmath>
#include <string>

#include "core/BlockFont.h"
#include "core/Noise.h"
#include "core/Rng.h"
#include "core/Shapes.h"
#include "pictures/PaintUtil.h"
#include "pictures/Pictures.h"

namespace imagegen {
namespace {

// Shared text colour for every label and title on the panel.
constexpr Color kLabel = hex(0xe6e2d6);
// pushButtons indexes this with rng.below(5), so that count must match the number of entries here.
constexpr Color kLamps[] = {hex(0x3cff6e), hex(0xffb43c), hex(0xff4634), hex(0x46b4ff), hex(0xf0f0e8)};

// Fills the area with a 6 by 4 grid of cells. Each cell gets a dark bezel, the button, a glow if
// lit, a top highlight strip and a label made of the row letter and column number, e.g. j = 2, i =
// 3 gives "C4".
void pushButtons(Canvas& canvas, Rng& rng, Rect area) {
    const int cols = 6, rows = 4;
    const float cw = area.w / cols, ch = area.h / rows;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            const Rect cell{area.x + cw * static_cast<float>(i), area.y + ch * static_cast<float>(j), cw, ch};
            const Rect button{cell.x + cw * 0.15f, cell.y + ch * 0.12f, cw * 0.7f, ch * 0.5f};
            // Two draws per button, in this order, from the Rng shared with every other section;
            // adding or reordering draws shifts all later random choices on the panel.
            const Color lamp = kLamps[rng.below(5)];
            const bool lit = rng.chance(0.6f);
            // Drawn before the button so that only the bezel's margin stays visible around it.
            fillRoundedRect(canvas, button.inset(-4), 8, hex(0x15161a));
            // An unlit button keeps its lamp hue, but at a quarter brightness.
            fillRoundedRect(canvas, button, 6, lit ? lamp : lamp * 0.25f);
            if (lit) addGlow(canvas, button.center(), button.w * 0.3f, lamp, 0.12f);
            fillRoundedRect(canvas, {button.x + 4, button.y + 3, button.w - 8, button.h * 0.3f}, 4, Color{1, 1, 1, 0.18f});
            const std::string label = std::string(1, static_cast<char>('A' + j)) + std::to_string(i + 1);
            // The label is centred by subtracting half its width at scale 3, and placed at 72% of
            // the cell height, below the button, which ends at 62%.
            drawText(canvas, {cell.x + cw * 0.5f - textWidth(label, 3) * 0.5f, cell.y + ch * 0.72f}, label, {3.0f, 0.15f, kLabel});
        }
}

// Eight toggle switches spread evenly across the area, each randomly up (ON) or down (OFF), with
// the caption matching the lever.
void toggles(Canvas& canvas, Rng& rng, Rect area) {
    const int count = 8;
    const float cw = area.w / count;
    for (int i = 0; i < count; ++i) {
        const Vec2 c{area.x + cw * (static_cast<float>(i) + 0.5f), area.y + area.h * 0.4f};
        fillCircle(canvas, c, cw * 0.22f, hex(0x9a9ea4));
        fillCircle(canvas, c, cw * 0.16f, hex(0x55585e));
        const bool up = rng.chance(0.5f);
        // A negative y offset puts the lever tip above the pivot, which is what the ON caption
        // pairs with.
        const Vec2 tip = c + Vec2{0, up ? -cw * 0.45f : cw * 0.45f};
        drawLine(canvas, c, tip, cw * 0.09f, hex(0xd8dbe0));
        fillCircle(canvas, tip, cw * 0.07f, hex(0xf0f2f4));
        drawText(canvas, {c.x - textWidth(up ? "ON" : "OFF", 3) * 0.5f, area.y + area.h * 0.82f}, up ? "ON" : "OFF", {3.0f, 0.15f, kLabel});
    }
}

// Four knobs. Each has 11 scale ticks spread over 1.5 pi starting at 0.75 pi (t = 0 at 135
// degrees, t = 10 at 405, which is 45), and a pointer set at a random angle within the same sweep.
void knobs(Canvas& canvas, Rng& rng, Rect area) {
    const int count = 4;
    const float cw = area.w / count;
    for (int i = 0; i < count; ++i) {
        const Vec2 c{area.x + cw * (static_cast<float>(i) + 0.5f), area.y + area.h * 0.45f};
        // The radius follows the smaller of the column width and the area height, so the knobs fit
        // in both directions.
        const float r = std::min(cw, area.h) * 0.3f;
        for (int t = 0; t <= 10; ++t) {
            const float a = kPi * 0.75f + kPi * 1.5f * static_cast<float>(t) / 10.0f;
            const Vec2 dir{std::cos(a), std::sin(a)};
            drawLine(canvas, c + dir * r * 1.15f, c + dir * r * 1.35f, 3.0f, kLabel);
        }
        // A dark disc offset down and to the right acts as a drop shadow under the knob.
        fillCircle(canvas, c + Vec2{4, 6}, r, Color{0, 0, 0, 0.5f});
        fillCircle(canvas, c, r, hex(0x202226));
        fillCircle(canvas, c, r * 0.8f, hex(0x34373c));
        const float a = kPi * 0.75f + kPi * 1.5f * rng.unit();
        drawLine(canvas, c, c + Vec2{std::cos(a), std::sin(a)} * r * 0.75f, 5.0f, hex(0xffffff));
        const std::string label = "CH " + std::to_string(i + 1);
        drawText(canvas, {c.x - textWidth(label, 3) * 0.5f, c.y + r * 1.6f}, label, {3.0f, 0.15f, kLabel});
    }
}

// Six vertical slider tracks. Each track runs from area.y + 20 for area.h - 60 pixels.
void sliders(Canvas& canvas, Rng& rng, Rect area) {
    const int count = 6;
    const float cw = area.w / count;
    for (int i = 0; i < count; ++i) {
        const float x = area.x + cw * (static_cast<float>(i) + 0.5f);
        fillRoundedRect(canvas, {x - 5, area.y + 20, 10, area.h - 60}, 5, hex(0x0d0e10));
        // The cap's top ranges over area.h - 90, so a 30 px cap ends at most at area.y + area.h -
        // 40, which is the bottom of the track.
        const float y = area.y + 20 + (area.h - 90) * rng.unit();
        fillRoundedRect(canvas, {x - cw * 0.3f, y, cw * 0.6f, 30}, 4, hex(0xb9bcc2));
        fillRect(canvas, {x - cw * 0.3f, y + 13, cw * 0.6f, 4}, hex(0xff6a3a));
    }
}

// Three stacked counter windows, each showing a random number of six digits.
void counters(Canvas& canvas, Rng& rng, Rect area) {
    const int count = 3;
    const float ch = area.h / count;
    for (int i = 0; i < count; ++i) {
        const Rect window{area.x, area.y + ch * static_cast<float>(i) + 10, area.w, ch - 20};
        fillRoundedRect(canvas, window, 6, hex(0x1a0604));
        // 100000 plus a value under 900000 keeps the string at exactly six digits.
        std::string digits = std::to_string(100000 + rng.below(900000));
        // The text scale makes a glyph seven cells tall fill the window height, less 10 px of
        // padding above and below.
        const float cell = (window.h - 20) / 7.0f;
        drawText(canvas, {window.x + 16, window.y + 10}, digits, {cell, 0.12f, hex(0xff5a2a)});
    }
}

// A recessed section with a title plate above it.
Rect section(Canvas& canvas, Rect r, const std::string& title) {
    // Returns r.inset(30) as the content area. The title plate straddles the top edge, from r.y -
    // 18 to r.y + 18.
    fillRoundedRect(canvas, r, 12, hex(0x3a3e44));
    strokeRoundedRect(canvas, r, 12, 3, hex(0x8a8f96, 0.6f));
    fillRoundedRect(canvas, {r.x + 20, r.y - 18, textWidth(title, 4) + 24, 36}, 6, hex(0x1d1f23));
    drawText(canvas, {r.x + 32, r.y - 14}, title, {4.0f, 0.15f, kLabel});
    return r.inset(30);
}

}  // namespace

void paintControlPanel(Canvas& canvas) {
    // Background metal: a brightness factor near 0.95 is nudged by fine value-noise texture and by
    // a broad, slowly varying wear pattern.
    canvas.shade([&](int x, int y) {
        const Vec2 p = pixelCenter(x, y);
        const float texture = fbm(Basis::Value, p * 0.5f, 1701, {2, 0.5f});
        const float wear = fbm(Basis::Gradient, p / 400.0f, 1703, {4, 0.5f});
        return hex(0x55595f) * (0.95f + 0.04f * texture + 0.06f * wear);
    });
    // One Rng, seeded once, feeds every section in the fixed call order below; reordering these
    // calls changes the whole panel.
    Rng rng(1705);
    // section() runs as the argument, so each section's frame and title are drawn before its
    // contents.
    pushButtons(canvas, rng, section(canvas, {60, 80, 1100, 760}, "SYSTEMS"));
    toggles(canvas, rng, section(canvas, {1220, 80, 1095, 360}, "POWER BUS"));
    counters(canvas, rng, section(canvas, {1220, 500, 1095, 340}, "MISSION CLOCK"));
    knobs(canvas, rng, section(canvas, {60, 900, 1100, 540}, "COMM CHANNELS"));
    sliders(canvas, rng, section(canvas, {1220, 900, 1095, 540}, "THROTTLE TRIM"));
    // Corner screws.
    for (const Vec2 at : {Vec2{25, 25}, Vec2{2350, 25}, Vec2{25, 1475}, Vec2{2350, 1475}}) {
        // Each screw is a light disc with a single diagonal slot.
        fillCircle(canvas, at, 12, hex(0xa0a4aa));
        drawLine(canvas, at - Vec2{7, 7}, at + Vec2{7, 7}, 3, hex(0x3a3c40));
    }
}

}  // namespace imagegen
