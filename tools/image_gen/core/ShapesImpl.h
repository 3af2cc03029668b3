/*
 * Implements the two templated fills. fillCoverage grows the bounds by one pixel on each side,
 * clips them to the canvas and blends `color` into every pixel with the coverage sampled at that
 * pixel's centre. fillDistance turns a signed distance into that coverage. Areas under 65536
 * pixels are filled row by row on the calling thread, and larger ones through parallelRows.
 */
#pragma once
// Template part of Shapes.h.

#include <algorithm>
#include <cmath>

namespace imagegen {

template <class Coverage>
void fillCoverage(Canvas& canvas, Rect bounds, Color color, Coverage&& coverage) {
    // The extra pixel on each side catches the half-covered fringe that lies just outside a
    // shape's nominal bounds.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x - 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y - 1)));
    const int x1 = std::min(canvas.width(), static_cast<int>(std::ceil(bounds.x + bounds.w + 1)));
    const int y1 = std::min(canvas.height(), static_cast<int>(std::ceil(bounds.y + bounds.h + 1)));
    // Bounds that lie wholly off the canvas, or that are empty after clipping, draw nothing.
    if (x0 >= x1 || y0 >= y1) return;
    auto row = [&](int y) {
        for (int x = x0; x < x1; ++x) {
            canvas.blend(x, y, color, coverage(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
        }
    };
    // Small shapes (rivets, glyph blocks) are too cheap to be worth waking threads for.
    constexpr long kParallelArea = 1L << 16;
    // 65536 pixels is, for example, a 256 by 256 box.
    if (static_cast<long>(x1 - x0) * (y1 - y0) < kParallelArea) {
        for (int y = y0; y < y1; ++y) row(y);
    } else {
        parallelRows(y1 - y0, [&](int i) { row(y0 + i); });
    }
}

template <class Distance>
void fillDistance(Canvas& canvas, Rect bounds, Color color, Distance&& distance) {
    // The coverage is 1 at a distance of -0.5, 0.5 on the edge and 0 at +0.5, so the edge ramps
    // across one pixel.
    fillCoverage(canvas, bounds, color, [&](Vec2 p) { return clamp01(0.5f - distance(p)); });
}

}  // namespace imagegen
