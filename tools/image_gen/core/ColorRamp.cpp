/*
 * Maps a scalar to a colour by linear interpolation between the two stops around it. The
 * constructor accepts stops with equal positions and rejects only those that decrease.
 */
#include "core/ColorRamp.h"

#include <stdexcept>

namespace imagegen {

ColorRamp::ColorRamp(std::initializer_list<Stop> stops) : stops_(stops) {
    if (stops_.empty()) throw std::invalid_argument("ColorRamp needs at least one stop");
    for (std::size_t i = 1; i < stops_.size(); ++i)
        if (stops_[i].at < stops_[i - 1].at) throw std::invalid_argument("ColorRamp stops out of order");
}

Color ColorRamp::operator()(float t) const {
    if (t <= stops_.front().at) return stops_.front().color;
    for (std::size_t i = 1; i < stops_.size(); ++i) {
        const Stop& hi = stops_[i];
        if (t <= hi.at) {
            const Stop& lo = stops_[i - 1];
            const float span = hi.at - lo.at;
            // When two stops share a position, span is 0 and hi's colour is returned. This gives a
            // hard step at that value instead of a division by zero.
            return span > 0 ? lerp(lo.color, hi.color, (t - lo.at) / span) : hi.color;
        }
    }
    return stops_.back().color;
}

}  // namespace imagegen
