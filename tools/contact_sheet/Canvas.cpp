/*
 * Stores an RGB canvas as packed bytes, top row first, and draws rectangles, upright OpenGL
 * pictures and bitmap text on it, all through set, which drops pixels outside the canvas.
 */
#include "tools/contact_sheet/Canvas.h"

#include "core/Glyphs.h"

#include <cctype>

namespace contact_sheet {

Canvas::Canvas(int width, int height, Rgb background)
    : mWidth(width), mHeight(height), mPixels(std::size_t(width) * std::size_t(height) * 3)
{
    fill(0, 0, width, height, background);
}

void Canvas::set(int x, int y, Rgb colour)
{
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return;
    std::uint8_t* p = &mPixels[std::size_t(y) * rowBytes() + std::size_t(x) * 3];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
}

void Canvas::fill(int x, int y, int width, int height, Rgb colour)
{
    for (int j = y; j < y + height; ++j)
        for (int i = x; i < x + width; ++i)
            set(i, j, colour);
}

void Canvas::place(const scenes::Picture& picture, int x, int y)
{
    for (int j = 0; j < picture.height; ++j)
        for (int i = 0; i < picture.width; ++i) {
            // Picture rows run bottom up, so canvas row j reads picture row height-1-j: with
            // height 270, row 0 takes row 269.
            const std::uint8_t* p = &picture.rgba[std::size_t((picture.height - 1 - j) * picture.width + i) * 4];
            set(x + i, y + j, {p[0], p[1], p[2]});
        }
}

int Canvas::text(const std::string& s, int x, int y, int scale, Rgb colour)
{
    int pen = x;
    using namespace imagegen;
    for (const char c : s) {
        const char upper = char(std::toupper(static_cast<unsigned char>(c)));  // capitals only
        for (int gy = 0; gy < kGlyphHeight; ++gy)
            for (int gx = 0; gx < kGlyphWidth; ++gx)
                if (glyphCell(upper, gx, gy))
                    fill(pen + gx * scale, y + gy * scale, scale, scale, colour);
        pen += kGlyphAdvance * scale;
    }
    // The width includes each glyph's trailing blank column: "AB" at scale 2 returns 2 × 6 × 2 =
    // 24, and an empty string returns 0.
    return pen - x;
}

} // namespace contact_sheet
