/*
 * Draws text in the block font by filling one small square for each lit glyph cell, with a dark
 * margin around each square. textWidth gives the same width that drawText returns, so callers can
 * measure text before drawing it.
 */
#include "core/BlockFont.h"

#include "core/Shapes.h"

namespace imagegen {

float textWidth(std::string_view text, float cell) {
    // Each character advances kGlyphAdvance cells, and one cell is taken off the total, so the
    // width ends at the last column. An empty string is 0.
    return text.empty() ? 0.0f : (static_cast<float>(text.size() * kGlyphAdvance) - 1.0f) * cell;
}

float drawText(Canvas& canvas, Vec2 origin, std::string_view text, const TextStyle& style) {
    // Half the gap is inset on each side: with cell 4 and gap 0.15, each block is 3.4 px square
    // and inset 0.3 px.
    const float inset = style.cell * style.gap * 0.5f;
    const float block = style.cell - 2 * inset;
    float penX = origin.x;
    for (const char ch : text) {
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int col = 0; col < kGlyphWidth; ++col)
                if (glyphCell(ch, col, row))
                    fillRect(canvas,
                             {penX + static_cast<float>(col) * style.cell + inset,
                              origin.y + static_cast<float>(row) * style.cell + inset, block, block},
                             style.color);
        // The pen advances for every character, including those that draw nothing.
        penX += kGlyphAdvance * style.cell;
    }
    // The width comes from textWidth, not from the pen position, so it leaves off the trailing
    // cell.
    return textWidth(text, style.cell);
}

}  // namespace imagegen
