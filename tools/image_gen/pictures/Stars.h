#pragma once
// Star sprinkling shared by the space pictures.

#include <cstdint>

#include "core/Canvas.h"

namespace imagegen {

struct StarOptions {
    int count = 4000;
    float brightness = 1.0f;      // scales every star
    float spikeThreshold = 0.92f; // stars brighter than this (0..1) get diffraction spikes
};

// Colour of a star from a 0..1 temperature: red dwarfs through white to blue giants.
Color starColor(float temperature);

// Adds one soft point of light with sub-pixel placement.
void addStar(Canvas& canvas, Vec2 at, float intensity, Color color, float sigma);

// Scatters stars whose density follows `density(uv)` in [0, 1] (1 everywhere when null).
void scatterStars(Canvas& canvas, std::uint64_t seed, const StarOptions& options,
                  float (*density)(Vec2 uv) = nullptr);

}  // namespace imagegen
