#pragma once
// A 5x7 block font for labels and readouts: each lit cell becomes a small filled square, which
// reads as text on screens and panels without any font file.

#include <string_view>

#include "core/Canvas.h"
#include "core/Glyphs.h"

namespace imagegen {

struct TextStyle {
    float cell = 4.0f;    // size of one font cell in pixels
    float gap = 0.15f;    // fraction of a cell left dark between blocks
    Color color = {1, 1, 1, 1};
};


// Draws upper-case letters, digits and " .,:-+/%#<>=()\"" with the top-left corner at `origin`;
// other characters leave a blank. Returns the width drawn in pixels.
float drawText(Canvas& canvas, Vec2 origin, std::string_view text, const TextStyle& style);

float textWidth(std::string_view text, float cell);


}  // namespace imagegen
