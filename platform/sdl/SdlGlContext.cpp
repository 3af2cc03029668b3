#include "platform/sdl/SdlGlContext.h"

#include <SDL.h>
#include <map>
#include <mutex>

namespace platform::sdl {
namespace {

// SDL decides sharing when a context is made, not afterwards: remember with which context each
// one was made to share, so that shareLists can answer for the pair it is given.
std::mutex gSharesMutex;
std::map<RenderContext, RenderContext> gSharedWith;

} // namespace

DeviceContext getDC(SDL_Window* window)
{
    if (!window || (SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) == 0)
        return nullptr;
    return window;
}

RenderContext createContext(DeviceContext dc)
{
    if (!dc)
        return nullptr;
    SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext previous = SDL_GL_GetCurrentContext();
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, previous ? 1 : 0);
    SDL_GLContext created = SDL_GL_CreateContext(dc);  // becomes current on this thread
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    if (previous)
        SDL_GL_MakeCurrent(previousWindow, previous);
    if (created) {
        std::lock_guard lock(gSharesMutex);
        gSharedWith[created] = previous;
    }
    return created;
}

RenderContext getCurrentContext()
{
    return SDL_GL_GetCurrentContext();
}

bool shareLists(RenderContext existing, RenderContext added)
{
    if (!existing || !added)
        return false;
    std::lock_guard lock(gSharesMutex);
    const auto found = gSharedWith.find(added);
    return found != gSharedWith.end() && found->second == existing;
}

bool makeCurrent(DeviceContext dc, RenderContext context)
{
    return SDL_GL_MakeCurrent(dc, context) == 0;
}

bool deleteContext(RenderContext context)
{
    if (!context)
        return false;
    {
        std::lock_guard lock(gSharesMutex);
        gSharedWith.erase(context);
    }
    SDL_GL_DeleteContext(context);
    return true;
}

} // namespace platform::sdl
