#pragma once
// Piecewise-linear colour gradient over [0, 1], the usual way to turn a noise value into colour.

#include <initializer_list>
#include <vector>

#include "core/Color.h"

namespace imagegen {

class ColorRamp {
public:
    struct Stop {
        float at;
        Color color;
    };

    // Stops must be given in increasing order of `at`.
    ColorRamp(std::initializer_list<Stop> stops);

    // Values below the first or above the last stop take that stop's colour.
    Color operator()(float t) const;

private:
    std::vector<Stop> stops_;
};

}  // namespace imagegen
