// A spaceship hull seen close up: panels split recursively into smaller plates, each bevelled,
// some carrying vents, hatches or markings.

#include <cmath>
#include <string>
#include <vector>

#include "core/BlockFont.h"
#include "core/Noise.h"
#include "core/Rng.h"
#include "core/Shapes.h"
#include "pictures/PaintUtil.h"
#include "pictures/Pictures.h"

namespace imagegen {
namespace {

// Recursively cuts r into two parts until depth passes 6, neither side exceeds 2 * minSize, or a
// 22% chance stops it after depth 2. The second part takes the remainder, so the leaves in out
// tile r with no gaps. A part can be as small as 0.3 of its parent, so it may end up under
// minSize.
void splitPanels(Rng& rng, Rect r, float minSize, int depth, std::vector<Rect>& out) {
    const bool canSplitX = r.w > 2 * minSize, canSplitY = r.h > 2 * minSize;
    if (depth > 6 || (!canSplitX && !canSplitY) || (depth > 2 && rng.chance(0.22f))) {
        out.push_back(r);
        return;
    }
    // Tends to cut across the longer side; the 0.6 to 1.4 factor lets roughly square rects go
    // either way.
    const bool alongX = canSplitX && (!canSplitY || r.w * rng.uniform(0.6f, 1.4f) > r.h);
    const float t = rng.uniform(0.3f, 0.7f);
    if (alongX) {
        // Rounding keeps the seams on whole pixels.
        const float w = std::round(r.w * t);
        splitPanels(rng, {r.x, r.y, w, r.h}, minSize, depth + 1, out);
        splitPanels(rng, {r.x + w, r.y, r.w - w, r.h}, minSize, depth + 1, out);
    } else {
        const float h = std::round(r.h * t);
        splitPanels(rng, {r.x, r.y, r.w, h}, minSize, depth + 1, out);
        splitPanels(rng, {r.x, r.y + h, r.w, r.h - h}, minSize, depth + 1, out);
    }
}

// The full rect is filled dark first, so the plate inset by 3 px leaves a groove around it. Light
// edges on the top and left and dark edges on the bottom and right make the plate look lit from
// the upper left.
void bevelledPlate(Canvas& canvas, Rect r, Color base) {
    const Rect plate = r.inset(3.0f);
    fillRect(canvas, r, hex(0x15171a));
    fillRoundedRect(canvas, plate, 3.0f, base);
    drawLine(canvas, {plate.x + 2, plate.y + 1.5f}, {plate.x + plate.w - 2, plate.y + 1.5f}, 2.0f, Color{1, 1, 1, 0.22f});
    drawLine(canvas, {plate.x + 1.5f, plate.y + 2}, {plate.x + 1.5f, plate.y + plate.h - 2}, 2.0f, Color{1, 1, 1, 0.14f});
    drawLine(canvas, {plate.x + 2, plate.y + plate.h - 1.5f}, {plate.x + plate.w - 2, plate.y + plate.h - 1.5f}, 2.0f, Color{0, 0, 0, 0.35f});
    drawLine(canvas, {plate.x + plate.w - 1.5f, plate.y + 2}, {plate.x + plate.w - 1.5f, plate.y + plate.h - 2}, 2.0f, Color{0, 0, 0, 0.3f});
}

void vents(Canvas& canvas, Rect r) {
    // Slots 8 px tall repeat every 16 px inside a margin of 18% of the shorter side.
    const Rect area = r.inset(std::min(r.w, r.h) * 0.18f);
    for (float y = area.y; y + 8 < area.y + area.h; y += 16) {
        fillRoundedRect(canvas, {area.x, y, area.w, 8}, 4, hex(0x0c0d0f));
        drawLine(canvas, {area.x + 4, y + 8.5f}, {area.x + area.w - 4, y + 8.5f}, 1.2f, Color{1, 1, 1, 0.15f});
    }
}

void hatch(Canvas& canvas, Rect r) {
    const Vec2 c = r.center();
    const float radius = std::min(r.w, r.h) * 0.34f;
    // A dark ring with a faint inner highlight, and eight bolts set 12 px outside it.
    strokeCircle(canvas, c, radius, 5.0f, hex(0x1b1d20));
    strokeCircle(canvas, c, radius - 5.0f, 1.5f, Color{1, 1, 1, 0.18f});
    for (int i = 0; i < 8; ++i) {
        const float a = kTau * static_cast<float>(i) / 8.0f;
        fillCircle(canvas, c + Vec2{std::cos(a), std::sin(a)} * (radius + 12.0f), 3.5f, hex(0x9a9ea4));
    }
}

}  // namespace

void paintHullPanel(Canvas& canvas) {
    const Vec2 size = canvas.size();
    // Splitting uses the first draws of this Rng; each panel then draws a tone and a pick, plus
    // two more draws when it gets a label.
    Rng rng(1101);
    std::vector<Rect> panels;
    splitPanels(rng, {0, 0, size.x, size.y}, 70.0f, 0, panels);
    for (const Rect& r : panels) {
        const float tone = rng.uniform(0.85f, 1.1f);
        bevelledPlate(canvas, r, hex(0x6b7480) * tone);
        // The pick thresholds add up: below 0.12 vents, below 0.2 hatch, below 0.27 stripe, below
        // 0.4 label. A panel too small for its pick falls through to a later branch; for example,
        // pick 0.05 on a 120 by 80 panel fails the first three and gets a label.
        const float pick = rng.unit();
        if (pick < 0.12f && r.w > 140 && r.h > 90) {
            vents(canvas, r);
        } else if (pick < 0.2f && r.w > 150 && r.h > 150) {
            hatch(canvas, r);
        } else if (pick < 0.27f && r.h > 60 && r.w > 200) {
            const Rect stripe{r.x + 12, r.y + r.h - 34, r.w - 24, 20};
            fillRect(canvas, stripe, hex(0xd9a21c, 0.85f));
            // The chevrons repeat every 28 px; each is a slanted quad 20 px wide spanning the
            // stripe height.
            for (float x = stripe.x; x < stripe.x + stripe.w - 10; x += 28)
                fillPolygon(canvas, std::vector<Vec2>{{x, stripe.y + 20}, {x + 10, stripe.y}, {x + 20, stripe.y}, {x + 10, stripe.y + 20}},
                            hex(0x1a1a1a, 0.85f));
        } else if (pick < 0.4f && r.w > 110 && r.h > 60) {
            // One letter, a dash, and a number drawn from 10 upward. These draws happen only on
            // this branch, so they shift the random values of every later panel.
            const std::string label = std::string(1, static_cast<char>('A' + rng.below(26))) + "-" + std::to_string(10 + rng.below(90));
            drawText(canvas, {r.x + 14, r.y + 14}, label, {3.0f, 0.1f, hex(0xe8e6e0, 0.7f)});
        }
    }
    // Weathering over everything: soot streaks running down and a fine mottle.
    canvas.filter([&](int x, int y, Color c) {
        // Positions are divided by the canvas height, so the weathering scales with the image.
        const Vec2 p = pixelCenter(x, y) / size.y;
        // Stretching x by 18 against y by 1.5 turns the noise into long vertical streaks.
        const float streak = fbm(Basis::Gradient, {p.x * 18.0f, p.y * 1.5f}, 1103, {4, 0.5f});
        const float mottle = fbm(Basis::Gradient, p * 12.0f, 1105, {4, 0.5f});
        // Mottle varies brightness by about 10%, and the streaks take off up to 18% more.
        return c * (0.9f + 0.1f * mottle - 0.18f * smoothstep(0.1f, 0.5f, streak));
    });
}

}  // namespace imagegen
