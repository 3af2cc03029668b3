#pragma once
// A picture being painted: floating-point RGBA pixels, row 0 at the top.

#include <cstdint>
#include <vector>

#include "core/Color.h"
#include "core/Math.h"
#include "core/ParallelRows.h"

namespace imagegen {

class Canvas {
public:
    Canvas(int width, int height, Color fill = {0, 0, 0, 1});

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    Color& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Color& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    // Bilinear sample at pixel coordinates (pixel centres at +0.5), clamped at the edges.
    Color sample(Vec2 p) const;

    // Sets every pixel to shader(x, y), in parallel; the shader sees only its own arguments.
    template <class Shader>
    void shade(Shader&& shader) {
        parallelRows(height_, [&](int y) {
            for (int x = 0; x < width_; ++x) at(x, y) = shader(x, y);
        });
    }

    // Rewrites every pixel as filter(x, y, current colour), in parallel.
    template <class Filter>
    void filter(Filter&& f) {
        parallelRows(height_, [&](int y) {
            for (int x = 0; x < width_; ++x) at(x, y) = f(x, y, at(x, y));
        });
    }

    // Composites `color` over the pixel with the given coverage in [0, 1]; ignores points outside.
    void blend(int x, int y, Color color, float coverage);
    // Adds `color * weight` to the pixel; ignores points outside.
    void addLight(int x, int y, Color color, float weight);

private:
    int width_, height_;
    std::vector<Color> pixels_;
};

}  // namespace imagegen
