#pragma once
// A smooth scalar field sampled every `step` pixels and interpolated between samples, for
// low-frequency terms that would waste time if evaluated at every pixel of a large picture.

#include <algorithm>
#include <vector>

#include "core/ParallelRows.h"

namespace imagegen {

class CoarseField {
public:
    // field(x, y) is evaluated at pixel coordinates x = i * step, y = j * step (clamped to the
    // picture), in parallel.
    template <class Field>
    CoarseField(int width, int height, int step, Field&& field)
        : step_(step), cols_(width / step + 2), rows_(height / step + 2),
          values_(static_cast<std::size_t>(cols_) * rows_) {
        parallelRows(rows_, [&](int j) {
            for (int i = 0; i < cols_; ++i)
                values_[static_cast<std::size_t>(j) * cols_ + i] =
                    field(static_cast<float>(std::min(i * step_, width)), static_cast<float>(std::min(j * step_, height)));
        });
    }

    // Bilinear interpolation at pixel coordinates.
    float operator()(float x, float y) const {
        const float gx = std::clamp(x / static_cast<float>(step_), 0.0f, static_cast<float>(cols_ - 1) - 1e-3f);
        const float gy = std::clamp(y / static_cast<float>(step_), 0.0f, static_cast<float>(rows_ - 1) - 1e-3f);
        const int i = static_cast<int>(gx), j = static_cast<int>(gy);
        const float tx = gx - static_cast<float>(i), ty = gy - static_cast<float>(j);
        auto at = [&](int a, int b) { return values_[static_cast<std::size_t>(b) * cols_ + a]; };
        const float top = at(i, j) + (at(i + 1, j) - at(i, j)) * tx;
        const float bottom = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * tx;
        return top + (bottom - top) * ty;
    }

private:
    int step_, cols_, rows_;
    std::vector<float> values_;
};

}  // namespace imagegen
