/*
 * Stores a grid of colours in row-major order and offers per-pixel reads, a smooth bilinear read
 * between pixel centres, and two bounds-checked writes. One composites over the pixel and one adds
 * light. Both writes use the helpers in Color.h.
 */
#include "core/Canvas.h"

#include <stdexcept>

namespace imagegen {

Canvas::Canvas(int width, int height, Color fill)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width > 0 ? width : 0) * static_cast<std::size_t>(height > 0 ? height : 0),
              fill) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("Canvas size must be positive");
}

Color Canvas::sample(Vec2 p) const {
    // The 0.5 shift puts pixel centres on whole numbers. For example, p.x = 1.5 gives fx = 1,
    // which is pixel 1 exactly, and p.x = 2.0 gives tx = 0.5 between pixels 1 and 2.
    const float fx = std::clamp(p.x - 0.5f, 0.0f, static_cast<float>(width_ - 1));
    const float fy = std::clamp(p.y - 0.5f, 0.0f, static_cast<float>(height_ - 1));
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    // At the last row or column x1 equals x0, so the edge pixel is repeated rather than read past
    // the end.
    const int x1 = std::min(x0 + 1, width_ - 1), y1 = std::min(y0 + 1, height_ - 1);
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    return lerp(lerp(at(x0, y0), at(x1, y0), tx), lerp(at(x0, y1), at(x1, y1), tx), ty);
}

void Canvas::blend(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.0f) return;
    Color& dst = at(x, y);
    // Coverage above 1 is capped, then it scales the source alpha. Alpha 0.8 at coverage 0.25
    // composites with alpha 0.2.
    dst = over(withAlpha(color, color.a * std::min(coverage, 1.0f)), dst);
}

void Canvas::addLight(int x, int y, Color color, float weight) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || weight <= 0.0f) return;
    Color& dst = at(x, y);
    dst = imagegen::addLight(dst, color, weight);
}

}  // namespace imagegen
