#pragma once
// Coordinate helpers shared by the painters.

#include "core/Canvas.h"
#include "core/Math.h"

namespace imagegen {

// Centre of pixel (x, y) in pixel units.
inline Vec2 pixelCenter(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }

// Centre of pixel (x, y) in [0, 1] on both axes.
inline Vec2 unitCoords(const Canvas& canvas, int x, int y) {
    return {(static_cast<float>(x) + 0.5f) / static_cast<float>(canvas.width()),
            (static_cast<float>(y) + 0.5f) / static_cast<float>(canvas.height())};
}

// Point on the unit sphere for equirectangular coordinates: u runs once around the equator,
// v from the north pole (0) to the south pole (1).
inline Vec3 spherePoint(Vec2 uv) {
    const float lon = uv.x * kTau, lat = (0.5f - uv.y) * kPi;
    return {std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
}

}  // namespace imagegen
