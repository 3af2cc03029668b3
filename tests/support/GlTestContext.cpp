#include "tests/support/GlTestContext.h"

#include "framework/gl/ContextAttributes.h"
#include "framework/gl/Draw.h"

#include <stdexcept>

namespace tarnvale::test {

GlTestContext::GlTestContext(int width, int height)
{
    // Video stays up for the life of the test process: quitting it unloads the GL driver, whose
    // allocations the leak checker could then no longer tell apart from ours.
    static const bool videoUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoUp)
        throw std::runtime_error(std::string("no test display: ") + SDL_GetError());
    fw::gl::requestContextAttributes(0);
    mWindow = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!mWindow)
        throw std::runtime_error(std::string("cannot create a test window: ") + SDL_GetError());
    mContext = SDL_GL_CreateContext(mWindow);
    if (!mContext) {
        SDL_DestroyWindow(mWindow);
        throw std::runtime_error(std::string("cannot create a test context: ") + SDL_GetError());
    }
    SDL_GL_MakeCurrent(mWindow, mContext);
    fw::gl::setMatricesWindow(width, height);
}

GlTestContext::~GlTestContext()
{
    SDL_GL_MakeCurrent(mWindow, nullptr);
    SDL_GL_DeleteContext(mContext);
    SDL_DestroyWindow(mWindow);
}

} // namespace tarnvale::test
