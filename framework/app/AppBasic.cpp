/*
 * Implements the application base's services, with a window size read from the drawable and zero
 * without a window, and the frame step with its count. Launch sets up X thread support and signal
 * handling before a run loop takes over the whole life.
 */
#include "framework/app/AppBasic.h"

#include "framework/app/Console.h"
#include "framework/app/QuitSignals.h"
#include "framework/app/RunLoop.h"
#include "framework/gl/WindowTarget.h"
#include "platform/x11/XrandrDisplay.h"

#include <SDL.h>

namespace fw::app {

AppBasic::AppBasic() = default;

AppBasic::~AppBasic()
{
    flushConsole();
}

void AppBasic::quit()
{
    mQuitRequested = true;
}

void AppBasic::hideCursor()
{
    mCursorHidden = true;
    // Before SDL video is initialised only the flag is recorded.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_ShowCursor(SDL_DISABLE);
}

std::ostream& AppBasic::console()
{
    return fw::app::console();
}

int AppBasic::getWindowWidth() const
{
    int w = 0;
    // SDL reports the drawable in pixels, which can differ from the window's size on high-density
    // displays.
    if (mWindow)
        SDL_GL_GetDrawableSize(mWindow->getNative(), &w, nullptr);
    return w;
}

int AppBasic::getWindowHeight() const
{
    int h = 0;
    if (mWindow)
        SDL_GL_GetDrawableSize(mWindow->getNative(), nullptr, &h);
    return h;
}

bool runFrame(AppBasic& app)
{
    app.update();
    ++app.mElapsedFrames;
    gl::setWindowIsTarget(true);
    // The result of this first take is discarded, so the take after draw reports only what this
    // frame's draw did.
    gl::takeWindowDrawn();
    app.draw();
    return gl::takeWindowDrawn();
}

void AppBasic::executeLaunch(AppBasic* app, const RendererRef& renderer, const char* title, int,
                             char**)
{
    platform::x11::initThreads();
    installQuitSignals();
    ignoreClosedPipes();
    // The loop owns the window and context; the application object is deleted inside run(),
    // before they go.
    RunLoop loop(*app, renderer, title);
    loop.run();
}

} // namespace fw::app
