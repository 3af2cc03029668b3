// The deliverables' OpenGL context services: SDL's contexts.
#include "platform/GlContext.h"
#include "platform/sdl/SdlGlContext.h"

namespace platform {

// Each of these forwards unchanged to the SDL implementation of the same name, so the null and
// false results the callers test for are exactly those that the SDL versions return.
DeviceContext getDC(SDL_Window* window) { return sdl::getDC(window); }
RenderContext createContext(DeviceContext dc) { return sdl::createContext(dc); }
RenderContext getCurrentContext() { return sdl::getCurrentContext(); }
bool shareLists(RenderContext existing, RenderContext added) { return sdl::shareLists(existing, added); }
bool makeCurrent(DeviceContext dc, RenderContext context) { return sdl::makeCurrent(dc, context); }
bool deleteContext(RenderContext context) { return sdl::deleteContext(context); }

} // namespace platform
