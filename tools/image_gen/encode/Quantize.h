#pragma once
// Turns a floating-point canvas into 8-bit interleaved samples for the encoders.

#include <cstdint>
#include <vector>

#include "core/Canvas.h"

namespace imagegen {

// channels: 3 for RGB, 4 for RGBA. Each sample gets a fixed, position-hashed dither of under half
// a step so smooth gradients (skies, glows) do not band; the result is still deterministic.
std::vector<std::uint8_t> quantize(const Canvas& canvas, int channels);

}  // namespace imagegen
