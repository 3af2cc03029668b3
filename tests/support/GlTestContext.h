#pragma once
// A hidden window with an OpenGL 2.1 compatibility context like the program's, current on the
// calling thread, on the test display ($DISPLAY). GL tests create one per test or per suite.

#include <SDL.h>
#include <string>

namespace tarnvale::test {

class GlTestContext {
public:
    explicit GlTestContext(int width = 64, int height = 36);
    ~GlTestContext();
    GlTestContext(const GlTestContext&) = delete;
    GlTestContext& operator=(const GlTestContext&) = delete;

    SDL_Window* window() const { return mWindow; }
    SDL_GLContext context() const { return mContext; }

private:
    SDL_Window* mWindow = nullptr;
    SDL_GLContext mContext = nullptr;
};

} // namespace tarnvale::test
