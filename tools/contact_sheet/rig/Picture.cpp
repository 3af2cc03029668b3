/*
 * Measures for read-back frames: the colour range inside one picture, the largest per-pixel colour
 * difference between two, and the weighted centre of where one is lighter than the other. The
 * two-picture measures first check that sizes match, and all of them step through the RGBA bytes
 * four at a time, skipping alpha.
 */
#include "tools/contact_sheet/rig/Picture.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace scenes {

// For an empty picture each channel ends with low 255 and high 0, so the difference is -255 and
// the result stays 0.
int Picture::spread() const
{
    int widest = 0;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        int low = 255, high = 0;
        // Starting at the channel's offset and stepping by 4 visits that one channel of every
        // pixel.
        for (std::size_t i = channel; i < rgba.size(); i += 4) {
            low = std::min(low, int(rgba[i]));
            high = std::max(high, int(rgba[i]));
        }
        widest = std::max(widest, high - low);
    }
    return widest;
}

namespace {

void requireSameSize(const Picture& a, const Picture& b)
{
    // The byte count is checked as well as width and height, so a picture whose vector does not
    // match its own size is rejected too.
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size())
        throw std::invalid_argument("pictures of different sizes");
}

} // namespace

int largestDifference(const Picture& a, const Picture& b)
{
    requireSameSize(a, b);
    int largest = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i)
        if (i % 4 != 3)
            largest = std::max(largest, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
    return largest;
}

std::optional<PixelPoint> lighterCentre(const Picture& a, const Picture& b, int threshold)
{
    requireSameSize(a, b);
    double weight = 0.0, sumX = 0.0, sumY = 0.0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            // Rows are counted from the bottom, as glReadPixels stores them, so y here is the same
            // y that PixelPoint reports.
            const std::size_t at = std::size_t(y * a.width + x) * 4;
            int excess = 0;
            for (std::size_t channel = 0; channel < 3; ++channel)
                excess = std::max(excess, int(a.rgba[at + channel]) - int(b.rgba[at + channel]));
            if (excess <= threshold)
                continue;
            weight += excess;
            // Adding 0.5 weights the pixel's centre: a lone lighter pixel at x = 2, y = 3 gives
            // (2.5, 3.5).
            sumX += double(excess) * (x + 0.5);
            sumY += double(excess) * (y + 0.5);
        }
    // No pixel passed the threshold, so there is no centre to divide out.
    if (weight == 0.0)
        return std::nullopt;
    return PixelPoint{float(sumX / weight), float(sumY / weight)};
}

} // namespace scenes
