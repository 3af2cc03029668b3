/*
 * Creates a hidden SDL window with the program's OpenGL context and makes that context current for
 * the object's lifetime; the destructor undoes each step in reverse order.
 */
#include "tools/contact_sheet/rig/HiddenGlContext.h"

#include "framework/gl/ContextAttributes.h"

#include <epoxy/gl.h>

#include <stdexcept>
#include <string>

namespace scenes {

HiddenGlContext::HiddenGlContext()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    fw::gl::requestContextAttributes(0);  // the program's own context, without multisampling
    // The scenes draw into frame buffers; the window itself is never shown.
    mWindow = SDL_CreateWindow("scenes", 0, 0, 64, 36, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!mWindow) {
        // Each failure undoes only the steps already taken.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(std::string("cannot create a window: ") + SDL_GetError());
    }
    mContext = SDL_GL_CreateContext(mWindow);
    if (!mContext) {
        // The message is copied before cleanup, whose SDL calls may replace it.
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(mWindow);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot create a GL 2.1 context: " + error);
    }
    SDL_GL_MakeCurrent(mWindow, mContext);
}

HiddenGlContext::~HiddenGlContext()
{
    SDL_GL_MakeCurrent(mWindow, nullptr);
    SDL_GL_DeleteContext(mContext);
    SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const char* HiddenGlContext::renderer()
{
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString gives null without a current context or on error.
    return text ? text : "(unknown)";
}

} // namespace scenes
