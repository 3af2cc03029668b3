#include "tests/support/GlTestContext.h"

#include "framework/gl/ContextAttributes.h"
#include "framework/gl/Draw.h"
#include "platform/x11/XrandrDisplay.h"

#include <stdexcept>

namespace tarnvale::test {

GlTestContext::GlTestContext(int width, int height)
{
    // Video stays up for the life of the test process: quitting it unloads the GL driver, whose
    // allocations the leak checker could then no longer tell apart from ours.
    // As in the program, Xlib is made thread-safe before its first use: the loader's context
    // talks to the display from a second thread.
    static const bool videoUp = (platform::x11::initThreads(), SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
    if (!videoUp)
        throw std::runtime_error(std::string("no test display: ") + SDL_GetError());
    // Without $DISPLAY SDL may fall back to an offscreen driver on which a second context cannot
    // be made current: say so instead of letting loader tests wait for results that never come.
    if (const char* driver = SDL_GetCurrentVideoDriver(); !driver || std::string(driver) != "x11")
        throw std::runtime_error("GL tests need the X11 test display ($DISPLAY)");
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
