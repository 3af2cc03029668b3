#pragma once
// What the program has bound on texture units 0 to 7 while a row is on screen. Draw binds unit 0
// and the units of the row's channel set and never unbinds, and the SVG rows show the raster on
// unit 1, so a unit that the set leaves alone still holds what an earlier row bound there.

#include <array>
#include <string>

namespace scenes {

struct UnitSource {
    enum class Kind { Empty, Slot, SvgRaster };
    Kind kind = Kind::Empty;
    int value = 0;  // the texture slot, or the SVG resource whose raster it is

    friend bool operator==(const UnitSource&, const UnitSource&) = default;
};

inline constexpr int kTextureUnits = 8;
using UnitBindings = std::array<UnitSource, kTextureUnits>;

// The units while `row` (1 to 53) is on screen, after every earlier row has been; row 0 is the
// table's first entry, drawn before the first program arrives, with channel set 0.
UnitBindings bindingsAtRow(int row);

// "slot 3", "svg 114" or "-".
std::string describe(const UnitSource& source);

} // namespace scenes
