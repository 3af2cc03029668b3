#pragma once
// The SVG path-data grammar: M L H V C S Q T A Z in absolute and relative forms, with implied
// repetition of a command (after a move, further pairs are lines).

#include "framework/svg/PathData.h"

#include <string_view>

namespace fw::svg {

// Raises ParseException naming the offset and what was expected there. Empty data gives an
// empty path.
PathData parsePathData(std::string_view d);

} // namespace fw::svg
