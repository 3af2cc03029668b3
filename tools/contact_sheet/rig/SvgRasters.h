#pragma once
// What the SVG rows show on unit 1: the program's drawings fully revealed, or a plain
// white-on-black pattern where the drawing itself does not matter. Needs a current GL context.

#include "framework/gl/Texture.h"

namespace scenes {

// The SVG resources the schedule can show.
inline constexpr int kSvgDocuments[] = {112, 113, 114};

// The whole document drawn as authored at 1920x1080, the raster's size, uploaded as the reveal
// uploads it (repeat wraps). Takes a fraction of a second per document.
fw::gl::TextureRef fullSvgRaster(int svgId);

// White rings and bars on black, 480x270 (the raster's shape), repeat wraps.
fw::gl::TextureRef whiteOnBlackPattern();

} // namespace scenes
