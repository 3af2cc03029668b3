#pragma once
// The `transform` attribute: a list of matrix, translate, scale, rotate, skewX and skewY.

#include "framework/svg/Affine.h"

#include <string_view>

namespace fw::svg {

// The product of the listed transforms, the first outermost. Raises ParseException.
Matrix parseTransform(std::string_view text);

} // namespace fw::svg
