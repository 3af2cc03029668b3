#pragma once
// A hidden window with an OpenGL 2.1 compatibility context like the program's, current on the
// calling thread, on the current display ($DISPLAY). For the developer tools and benchmarks,
// which cannot lean on the test helpers.

#include <SDL.h>

namespace scenes {

class HiddenGlContext {
public:
    // Raises std::runtime_error when there is no display or no such context.
    HiddenGlContext();
    ~HiddenGlContext();
    HiddenGlContext(const HiddenGlContext&) = delete;
    HiddenGlContext& operator=(const HiddenGlContext&) = delete;

    // The GL_RENDERER string, to show which implementation the figures come from.
    static const char* renderer();

private:
    SDL_Window* mWindow = nullptr;
    SDL_GLContext mContext = nullptr;
};

} // namespace scenes
