#pragma once
// An RGB picture in memory, top row first, that a contact sheet is composed on.

#include "tools/contact_sheet/rig/Picture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace contact_sheet {

struct Rgb {
    std::uint8_t r, g, b;
};

class Canvas {
public:
    Canvas(int width, int height, Rgb background);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    const std::uint8_t* row(int y) const { return &mPixels[std::size_t(y) * rowBytes()]; }
    std::size_t rowBytes() const { return std::size_t(mWidth) * 3; }

    // Parts outside the canvas are left out.
    void fill(int x, int y, int width, int height, Rgb colour);
    // The picture upright (its bottom row, as OpenGL reads it, at the bottom), alpha ignored.
    void place(const scenes::Picture& picture, int x, int y);
    // Text in the bitmap font, each font pixel `scale` canvas pixels wide; returns its width.
    int text(const std::string& s, int x, int y, int scale, Rgb colour);

private:
    void set(int x, int y, Rgb colour);

    int mWidth, mHeight;
    std::vector<std::uint8_t> mPixels;
};

} // namespace contact_sheet
