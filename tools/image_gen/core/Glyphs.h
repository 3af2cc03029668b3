#pragma once
// The 5x7 glyphs shared by the pictures' readouts and the contact sheet's labels: upper-case
// letters, digits and " .,:-+/%#<>=()\"".

namespace imagegen {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
// Glyph cells per character including the spacing column.
inline constexpr int kGlyphAdvance = kGlyphWidth + 1;

// Whether cell (col, row) of the glyph for `ch` is lit; false outside the 5x7 cells or for
// characters without a glyph.
bool glyphCell(char ch, int col, int row);

}  // namespace imagegen
