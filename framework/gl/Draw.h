#pragma once
// Immediate drawing helpers over the compatibility profile.

#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/gl/Texture.h"

namespace fw::gl {

// Sets the clear colour and clears colour (and depth, with depth writes enabled) of the target.
void clear(const ColorA& color, bool clearDepth = true);

// One triangle strip through the bound program: (x2,y1) t(1,0); (x1,y1) t(0,0); (x2,y2) t(1,1);
// (x1,y2) t(0,1).
void drawSolidRect(const Rectf& rect, bool textureRectangle = false);

// The whole texture over the rectangle with fixed-function texturing on unit 0; the rectangle's
// y1 edge gets the texture's first row, or its last row when the texture is flipped. Restores
// unit 0's binding and the state it changed.
void draw(const TextureRef& texture, const Rectf& rect);

// Viewport and matrices that map window pixels onto the target: origin top-left, y downward.
void setMatricesWindow(int width, int height);

// Asks for a swap interval of 1 (or 0). Only a current context can take the request; without one
// it is dropped, as the framework's extension loader has no extension list to resolve it from.
void enableVerticalSync(bool enable = true);

} // namespace fw::gl
