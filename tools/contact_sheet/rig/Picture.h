#pragma once
// A frame read back from a frame buffer: RGBA bytes, bottom row first as OpenGL reads them, and
// the measures the checks use. Alpha never reaches the window, so the measures skip it.

#include <cstdint>
#include <optional>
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

struct PixelPoint {
    float x, y;  // pixels from the left and from the bottom row
};

// Where `a` is lighter than `b`: the centre of the pixels in which red, green or blue of `a`
// exceeds that of `b` by more than `threshold`, each weighted by its largest excess; none when no
// pixel does. Two frames that differ only in one input picture show where that picture's light
// went. Pictures of different sizes raise std::invalid_argument.
std::optional<PixelPoint> lighterCentre(const Picture& a, const Picture& b, int threshold);

} // namespace scenes
