#pragma once
// A 5x7 block font for labels and readouts: each lit cell becomes a small filled square, which
// reads as text on screens and panels without any font file.

#include <string_view>

#include "core/Canvas.h"

namespace imagegen {

struct TextStyle {
    float cell = 4.0f;    // size of one font cell in pixels
    float gap = 0.15f;    // fraction of a cell left dark between blocks
    Color color = {1, 1, 1, 1};
};

// Glyph cells per character including the spacing column.
inline constexpr int kGlyphAdvance = 6;
inline constexpr int kGlyphHeight = 7;

// Draws upper-case letters, digits and " .,:-+/%#<>=()\"" with the top-left corner at `origin`;
// other characters leave a blank. Returns the width drawn in pixels.
float drawText(Canvas& canvas, Vec2 origin, std::string_view text, const TextStyle& style);

float textWidth(std::string_view text, float cell);

// Whether cell (col, row) of the glyph for `ch` is lit; false outside the 5x7 cells or for
// characters without a glyph. For painters that lay text on a surface pixel by pixel.
bool glyphCell(char ch, int col, int row);

}  // namespace imagegen
