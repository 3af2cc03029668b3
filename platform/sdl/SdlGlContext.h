/*
 * Declares the SDL implementations that the platform context functions forward to, with the
 * signatures of GlContext.h.
 */
#pragma once
#include "platform/GlContext.h"

namespace platform::sdl {

DeviceContext getDC(SDL_Window* window);
RenderContext createContext(DeviceContext dc);
RenderContext getCurrentContext();
bool shareLists(RenderContext existing, RenderContext added);
bool makeCurrent(DeviceContext dc, RenderContext context);
bool deleteContext(RenderContext context);

} // namespace platform::sdl
