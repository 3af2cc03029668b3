#pragma once
// A 5x7 bitmap font for labels: digits, A to Z (lower case drawn as upper case) and a little
// punctuation; any other character is drawn as '?'.

namespace contact_sheet {

inline constexpr int kGlyphWidth = 5, kGlyphHeight = 7;
inline constexpr int kGlyphAdvance = kGlyphWidth + 1;  // one blank column between glyphs

// Whether pixel (x, y) of the glyph, 0 <= x < 5 and 0 <= y < 7 from the top left, is ink.
bool glyphInk(char c, int x, int y);

} // namespace contact_sheet
