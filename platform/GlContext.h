#pragma once
// OpenGL context services for a second, shared context on another thread. Each call counts as
// failed on a null or false result, as its caller expects.

struct SDL_Window;

namespace platform {

using DeviceContext = SDL_Window*;   // the window a context draws through
using RenderContext = void*;         // an OpenGL context; null when there is none

// The window's drawing surface; null when the window has none.
DeviceContext getDC(SDL_Window* window);
// A new context for the device context, made so that it can share objects with the context
// current on the calling thread; that context stays current. Null on failure.
RenderContext createContext(DeviceContext dc);
// The context current on the calling thread, or null.
RenderContext getCurrentContext();
// Joins `added` to the object namespace of `existing`; false when they cannot share.
bool shareLists(RenderContext existing, RenderContext added);
// Makes the context current on the calling thread (null releases it); false on failure.
bool makeCurrent(DeviceContext dc, RenderContext context);
bool deleteContext(RenderContext context);

// The steps above that make a context sharing objects with the one current on the calling
// thread, which stays current: null when one of them fails, and then nothing is left behind.
inline RenderContext createSharedContext(DeviceContext dc)
{
    if (!dc)
        return nullptr;
    const RenderContext context = createContext(dc);
    if (!context)
        return nullptr;
    const RenderContext current = getCurrentContext();
    if (!current || !shareLists(current, context)) {
        deleteContext(context);
        return nullptr;
    }
    return context;
}

} // namespace platform
