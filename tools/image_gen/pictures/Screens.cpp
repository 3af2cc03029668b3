// Consoles full of screens: the cockpit's instrument bank, the command centre's monitor wall,
// its radar station and its tactical world display.

#include <cmath>
#include <string>

#include "core/BlockFont.h"
#include "core/Hash.h"
#include "core/Noise.h"
#include "core/Rng.h"
#include "core/Shapes.h"
#include "pictures/PaintUtil.h"
#include "pictures/Pictures.h"
#include "pictures/ScreenWidgets.h"

namespace imagegen {
namespace {

// Phosphor inks; each screen uses one for both its glass tint and its content.
constexpr Color kGreen = hex(0x5dff8a);
constexpr Color kAmber = hex(0xffb340);
constexpr Color kCyan = hex(0x5fe3ff);

// Brushed dark console metal behind the screens.
void consoleBackground(Canvas& canvas, std::uint32_t seed) {
    // Noise stretched 30 times more across than down gives vertical brush streaks; the vignette
    // falls to about 0.75 at the corners.
    canvas.shade([&](int x, int y) {
        const Vec2 p = pixelCenter(x, y);
        const float brushed = fbm(Basis::Value, {p.x * 0.3f, p.y * 0.01f}, seed, {3, 0.5f});
        const float vignette = 1.0f - 0.35f * length(unitCoords(canvas, x, y) - Vec2{0.5f, 0.5f});
        return hex(0x2b2f35) * ((0.9f + 0.1f * brushed) * vignette);
    });
}

void staticNoise(Canvas& canvas, Rect r, std::uint32_t seed) {
    fillCoverage(canvas, r, gray(1.0f), [&](Vec2 p) {
        // Points outside r get zero coverage; inside, each integer pixel position gets its own
        // hashed brightness, fixed for a given seed.
        if (p.x < r.x || p.y < r.y || p.x > r.x + r.w || p.y > r.y + r.h) return 0.0f;
        return 0.15f + 0.55f * unitFloat(hash2(static_cast<int>(p.x), static_cast<int>(p.y), seed));
    });
}

// Kinds 0 to 5 pick one widget; any other value draws three gauges, sized by min(w / 3, h) so all
// three fit, with values hashed from index and seed.
void screenContent(Canvas& canvas, Rect glass, int kind, std::uint32_t seed, Color ink) {
    switch (kind) {
        case 0: drawLineGraph(canvas, glass, seed, ink); break;
        case 1: drawBarChart(canvas, glass, seed, ink); break;
        // Readout cells scale with glass height but never drop below 2; map dot pitch never drops
        // below 4.
        case 2: drawReadout(canvas, glass, seed, ink, std::max(2.0f, glass.h / 70.0f)); break;
        case 3: drawRadar(canvas, glass.center(), std::min(glass.w, glass.h) * 0.48f, seed, ink); break;
        case 4: drawWorldMap(canvas, glass, std::max(4.0f, glass.w / 70.0f), ink); break;
        case 5: drawSchematic(canvas, glass, ink); break;
        default: {
            const float r = std::min(glass.w / 3.0f, glass.h) * 0.42f;
            for (int i = 0; i < 3; ++i)
                drawGauge(canvas, {glass.x + glass.w * (static_cast<float>(i) + 0.5f) / 3.0f, glass.y + glass.h * 0.55f}, r,
                          unitFloat(hash2(i, 0, seed)), ink);
        }
    }
}

}  // namespace

void paintCockpitScreens(Canvas& canvas) {
    // The background must come first because every later call paints over it.
    consoleBackground(canvas, 1301);
    const Vec2 size = canvas.size();
    const float gap = 40.0f;
    // Three columns by two rows with gaps of 40, keeping 120 at the bottom for the lamp strip: a
    // 1920 by 1080 canvas gives screens about 586.7 by 420.
    const float w = (size.x - 4 * gap) / 3.0f, h = (size.y - 3 * gap - 120.0f) / 2.0f;
    const int kinds[6] = {3, 0, 2, 6, 4, 5};
    const Color inks[6] = {kGreen, kCyan, kGreen, kAmber, kCyan, kGreen};
    for (int i = 0; i < 6; ++i) {
        const Rect r{gap + (w + gap) * static_cast<float>(i % 3), gap + (h + gap) * static_cast<float>(i / 3), w, h};
        const Rect glass = drawScreen(canvas, r, inks[i]);
        screenContent(canvas, glass, kinds[i], 1310 + static_cast<std::uint32_t>(i), inks[i]);
        drawScanlines(canvas, glass.inset(-10), 0.25f);
    }
    // A strip of status lamps and labels under the screens.
    Rng rng(1320);
    const float stripY = size.y - 120.0f;
    for (int i = 0; i < 24; ++i) {
        const float x = gap + static_cast<float>(i) * (size.x - 2 * gap) / 24.0f;
        // Lamps are 70% green, else amber or red evenly; the second chance call runs only when the
        // first fails.
        const Color lamp = rng.chance(0.7f) ? kGreen : (rng.chance(0.5f) ? kAmber : hex(0xff4030));
        fillRoundedRect(canvas, {x, stripY + 20, 50, 24}, 5, lamp * 0.85f);
        drawText(canvas, {x, stripY + 58}, "S" + std::to_string(i + 1), {3.0f, 0.15f, hex(0xc8ccd0)});
    }
}

void paintMonitorWall(Canvas& canvas) {
    const Vec2 size = canvas.size();
    canvas.shade([&](int x, int y) {
        const Vec2 uv = unitCoords(canvas, x, y);
        // Brightness runs from 1.2 times the base colour at the top to 0.6 at the bottom.
        return hex(0x0b0d12) * (1.2f - 0.6f * uv.y);
    });
    const int cols = 4, rows = 3;
    const float margin = 60.0f, gap = 18.0f;
    const float w = (size.x - 2 * margin - (cols - 1) * gap) / cols;
    // Subtracting 120 besides the margins makes the bottom row end 180 above the canvas bottom,
    // clear of the 110-tall desk drawn later.
    const float h = (size.y - 2 * margin - 120.0f - (rows - 1) * gap) / rows;
    const Color inks[3] = {kGreen, kAmber, kCyan};
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            const int index = j * cols + i;
            const Rect r{margin + (w + gap) * static_cast<float>(i), margin + (h + gap) * static_cast<float>(j), w, h};
            // Since 7 mod 3 is 1 this equals index % 3, cycling green, amber and cyan in reading
            // order.
            const Color ink = inks[(index * 7) % 3];
            const Rect glass = drawScreen(canvas, r, ink);
            // Screen 6 shows static; the others get kind (index * 5) % 7, so index 1 shows a
            // schematic and index 4 shows gauges.
            if (index == 6) {
                staticNoise(canvas, glass.inset(-10), 1401);
            } else {
                screenContent(canvas, glass, (index * 5) % 7, 1410 + static_cast<std::uint32_t>(index), ink);
            }
            drawScanlines(canvas, glass.inset(-10), 0.3f);
            addGlow(canvas, r.center(), std::min(w, h) * 0.5f, ink, 0.04f);
        }
    }
    // The operators' desk edge in the foreground, with a row of keyboards as dim slabs.
    const float deskY = size.y - 110.0f;
    fillRect(canvas, {0, deskY, size.x, 110.0f}, hex(0x14161b));
    fillRect(canvas, {0, deskY, size.x, 4.0f}, hex(0x3a3f48));
    for (int i = 0; i < 6; ++i) fillRoundedRect(canvas, {100.0f + static_cast<float>(i) * 300.0f, deskY + 30, 200, 40}, 6, hex(0x22252c));
}

void paintRadarScreen(Canvas& canvas) {
    const Vec2 size = canvas.size();
    canvas.shade([&](int, int) { return hex(0x040806); });
    const float radius = size.y * 0.44f;
    // The radar sits on the left, its centre half the height plus 40 in from the left edge, backed
    // by a slightly larger dark disc.
    const Vec2 center{size.y * 0.5f + 40.0f, size.y * 0.5f};
    fillCircle(canvas, center, radius * 1.03f, hex(0x0a1a10));
    drawRadar(canvas, center, radius, 1501, kGreen);
    // Side panel: a header, readouts, a bar chart and a contact list.
    const float px = center.x + radius + 90.0f, pw = size.x - px - 60.0f;
    drawText(canvas, {px, 70}, "SECTOR SCAN", {7.0f, 0.15f, kGreen});
    strokeRoundedRect(canvas, {px, 150, pw, 330}, 6, 2, withAlpha(kGreen, 0.6f));
    drawReadout(canvas, {px + 24, 174, pw - 48, 290}, 1503, kGreen, 3.5f);
    strokeRoundedRect(canvas, {px, 510, pw, 220}, 6, 2, withAlpha(kGreen, 0.6f));
    drawBarChart(canvas, {px + 24, 530, pw - 48, 180}, 1505, kGreen);
    strokeRoundedRect(canvas, {px, 760, pw, 250}, 6, 2, withAlpha(kAmber, 0.7f));
    drawText(canvas, {px + 24, 784}, "CONTACTS", {4.0f, 0.15f, kAmber});
    drawReadout(canvas, {px + 24, 840, pw - 48, 150}, 1507, kAmber, 3.0f);
    drawScanlines(canvas, {0, 0, size.x, size.y}, 0.2f);
}

void paintTacticalMap(Canvas& canvas) {
    const Vec2 size = canvas.size();
    canvas.shade([&](int x, int y) {
        const Vec2 uv = unitCoords(canvas, x, y);
        return lerp(hex(0x03101c), hex(0x061a2c), 1.0f - length(uv - Vec2{0.5f, 0.5f}));
    });
    // Leaves 110 above the map for the title line and 80 below it.
    const Rect map{60, 110, size.x - 120, size.y - 190};
    drawWorldMap(canvas, map, 9.0f, kCyan);
    // 12 columns and 6 rows on the equirectangular map make 30 degree cells.
    for (int i = 0; i <= 12; ++i) {
        const float x = map.x + map.w * static_cast<float>(i) / 12.0f;
        drawLine(canvas, {x, map.y}, {x, map.y + map.h}, 1.0f, withAlpha(kCyan, 0.2f));
    }
    for (int i = 0; i <= 6; ++i) {
        const float y = map.y + map.h * static_cast<float>(i) / 6.0f;
        drawLine(canvas, {map.x, y}, {map.x + map.w, y}, 1.0f, withAlpha(kCyan, 0.2f));
    }
    strokeRoundedRect(canvas, map, 4, 2.5f, withAlpha(kCyan, 0.8f));
    // The flight track: a sine-like ground track of an inclined orbit, and the ship's marker.
    Vec2 prev{};
    for (int i = 0; i <= 400; ++i) {
        const float t = static_cast<float>(i) / 400.0f;
        const Vec2 p{map.x + map.w * t, map.y + map.h * (0.5f - 0.3f * std::sin(t * kTau * 1.5f + 0.6f))};
        // Three of every four segments are drawn, dashing the track; it spans 1.5 sine periods
        // with an amplitude of 30% of the map height.
        if (i > 0 && i % 4 < 3) drawLine(canvas, prev, p, 2.5f, hex(0xffc040));
        prev = p;
    }
    // Uses the track's formula at t = 0.62 so the marker sits on the line.
    const Vec2 ship{map.x + map.w * 0.62f, map.y + map.h * (0.5f - 0.3f * std::sin(0.62f * kTau * 1.5f + 0.6f))};
    strokeCircle(canvas, ship, 18, 3, hex(0xff5a40));
    addGlow(canvas, ship, 8, hex(0xff5a40), 0.8f);
    Rng rng(1601);
    for (int i = 0; i < 7; ++i) {
        // Ground stations stay between 20% and 80% of the map height; the fixed Rng seed places
        // them the same way each run.
        const Vec2 site{map.x + map.w * rng.uniform(0.05f, 0.95f), map.y + map.h * rng.uniform(0.2f, 0.8f)};
        drawLine(canvas, site - Vec2{10, 0}, site + Vec2{10, 0}, 2, kGreen);
        drawLine(canvas, site - Vec2{0, 10}, site + Vec2{0, 10}, 2, kGreen);
        drawText(canvas, site + Vec2{16, -10}, "GS " + std::to_string(i + 1), {2.5f, 0.15f, kGreen});
    }
    drawText(canvas, {60, 40}, "GLOBAL TRACK   ORBIT 3   T+01:42:17", {5.0f, 0.15f, kCyan});
    drawScanlines(canvas, {0, 0, size.x, size.y}, 0.15f);
}

}  // namespace imagegen
