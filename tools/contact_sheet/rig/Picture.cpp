#include "tools/contact_sheet/rig/Picture.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace scenes {

int Picture::spread() const
{
    int widest = 0;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        int low = 255, high = 0;
        for (std::size_t i = channel; i < rgba.size(); i += 4) {
            low = std::min(low, int(rgba[i]));
            high = std::max(high, int(rgba[i]));
        }
        widest = std::max(widest, high - low);
    }
    return widest;
}

int largestDifference(const Picture& a, const Picture& b)
{
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size())
        throw std::invalid_argument("pictures of different sizes");
    int largest = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i)
        if (i % 4 != 3)
            largest = std::max(largest, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
    return largest;
}

} // namespace scenes
