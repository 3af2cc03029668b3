#pragma once
// A frame read back from a frame buffer: RGBA bytes, bottom row first as OpenGL reads them, and
// the two measures the checks use. Alpha never reaches the window, so the measures skip it.

#include <cstdint>
#include <vector>

namespace scenes {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    // The largest range (max - min) over all pixels of the red, green or blue channel:
    // 0 for a picture all one colour.
    int spread() const;
};

// The largest difference of red, green or blue between the same pixel of two pictures of one
// size; 0 for identical pictures.
int largestDifference(const Picture& a, const Picture& b);

} // namespace scenes
