#pragma once
// Reads presentation attributes and inline `style` declarations into a Style. A value that
// cannot be read is dropped, as CSS drops an invalid declaration.

#include "framework/core/Color.h"
#include "framework/svg/Paint.h"
#include "framework/svg/Style.h"

#include <optional>
#include <string_view>

namespace fw::svg {

// #rgb, #rrggbb, rgb()/rgba() with numbers or percentages, and the basic colour keywords.
std::optional<ColorA8u> parseColor(std::string_view text);
// A colour, "none", or url(...) with an optional fallback colour (no fallback paints nothing).
std::optional<Paint> parsePaint(std::string_view text);
// A number with an optional unit; absolute units (pt, mm, …) are converted to user units.
std::optional<double> parseLength(std::string_view text);

// Returns false when the name is not a property this reader knows.
bool applyProperty(Style& style, std::string_view name, std::string_view value);
// "name: value; name: value" — later declarations win.
void applyDeclarations(Style& style, std::string_view declarations);

} // namespace fw::svg
