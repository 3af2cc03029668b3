#include "framework/app/RunLoop.h"

#include "framework/app/QuitSignals.h"
#include "framework/app/WindowPlacement.h"
#include "framework/core/Exception.h"
#include "framework/gl/ContextAttributes.h"
#include "framework/gl/Draw.h"
#include "framework/gl/WindowTarget.h"
#include "platform/x11/FullscreenState.h"
#include "platform/x11/XrandrDisplay.h"

#include <epoxy/gl.h>
#include <thread>

namespace fw::app {
namespace {

// Window events are served until this long before a frame's deadline; the rest is a precise wait.
constexpr auto kPreciseWait = std::chrono::milliseconds(2);
// A frame later than this many periods re-anchors the deadlines instead of racing to catch up.
constexpr int kStallPeriods = 4;

bool isTrackedButton(Uint8 button)
{
    return button == SDL_BUTTON_LEFT || button == SDL_BUTTON_MIDDLE || button == SDL_BUTTON_RIGHT;
}

int keyCode(SDL_Keycode sym)
{
    return static_cast<int>(sym);  // ASCII below 128, Escape included
}

} // namespace

RunLoop::RunLoop(AppBasic& app, const RendererRef& renderer, const char* title) : mApp(app)
{
    // Set before the settings hook: the display-mode layer starts SDL's video there.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // our own handlers ask for a quit
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    mApp.prepareSettings(&mSettings);

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Exception(std::string("Cannot start the video system: ") + SDL_GetError());
    createWindow(mSettings, renderer, title);
}

RunLoop::~RunLoop()
{
    if (mContext)
        SDL_GL_DeleteContext(mContext);
    if (mWindow)
        SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void RunLoop::createWindow(const Settings& settings, const RendererRef& renderer, const char* title)
{
    gl::requestContextAttributes(renderer ? renderer->getAntiAliasing() : 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (settings.isBorderless())
        flags |= SDL_WINDOW_BORDERLESS;
    if (settings.isResizable())
        flags |= SDL_WINDOW_RESIZABLE;
    const WindowPlacement placement = placeWindow(settings, platform::x11::primaryOutputArea());
    const int x = placement.position ? placement.position->x : int(SDL_WINDOWPOS_CENTERED);
    const int y = placement.position ? placement.position->y : int(SDL_WINDOWPOS_CENTERED);
    const Vec2i size = settings.getWindowSize();
    mWindow = SDL_CreateWindow(title, x, y, size.x, size.y, flags);
    if (!mWindow)
        throw Exception(std::string("Cannot create the window: ") + SDL_GetError());
    if (placement.fullscreen)
        platform::x11::requestFullscreenState(mWindow);  // before the window is shown
    mContext = SDL_GL_CreateContext(mWindow);
    if (!mContext)
        throw Exception(std::string("Cannot create the OpenGL context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(mWindow, mContext);
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
    SDL_EventState(SDL_DROPBEGIN, SDL_ENABLE);
    SDL_EventState(SDL_DROPCOMPLETE, SDL_ENABLE);

    SDL_ShowWindow(mWindow);
    SDL_RaiseWindow(mWindow);

    // Black until the first picture. Only a mapped window keeps what is swapped into it: before
    // the map the swap is lost, and the window would show what lay under it (a dock, the desktop)
    // until the first picture.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(mWindow);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (mApp.mCursorHidden)
        SDL_ShowCursor(SDL_DISABLE);
    mApp.attachWindow(std::make_shared<Window>(mWindow));
}

void RunLoop::resizeToWindow()
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(mWindow, &w, &h);
    gl::setMatricesWindow(w, h);
    mApp.resize();
}

bool RunLoop::shouldQuit() const
{
    return mApp.mQuitRequested || mWindowClosed || quitSignalled();
}

void RunLoop::run()
{
    mApp.setup();
    resizeToWindow();

    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / double(mSettings.getFrameRate())));
    auto deadline = Clock::now();
    while (!shouldQuit()) {
        runFrame();
        if (shouldQuit())
            break;
        deadline += period;
        const auto now = Clock::now();
        if (now > deadline + kStallPeriods * period)
            deadline = now;  // after a long stall, start counting again from here
        serveEventsUntil(deadline);
    }

    mApp.shutdown();
    delete &mApp;  // the framework owns the application object until here
}

void RunLoop::runFrame()
{
    if (fw::app::runFrame(mApp))
        SDL_GL_SwapWindow(mWindow);
    mApp.afterFrame();
}

void RunLoop::serveEventsUntil(Clock::time_point deadline)
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
    for (;;) {
        const auto left = deadline - Clock::now();
        if (left <= kPreciseWait || shouldQuit())
            break;
        const auto waitMs = std::chrono::duration_cast<std::chrono::milliseconds>(left - kPreciseWait);
        if (SDL_WaitEventTimeout(&event, int(std::max<long long>(1, waitMs.count()))))
            handle(event);
    }
    while (SDL_PollEvent(&event))
        handle(event);
    // The last stretch: short sleeps, then a spin of well under a millisecond.
    while (Clock::now() + std::chrono::microseconds(300) < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    while (Clock::now() < deadline) {
    }
}

void RunLoop::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        mWindowClosed = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            mWindowClosed = true;
        else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            resizeToWindow();
        break;
    case SDL_KEYDOWN:
        mApp.keyDown(KeyEvent(keyCode(event.key.keysym.sym)));
        break;
    case SDL_KEYUP:
        mApp.keyUp(KeyEvent(keyCode(event.key.keysym.sym)));
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (isTrackedButton(event.button.button)) {
            SDL_CaptureMouse(SDL_TRUE);  // drags outside the window keep reporting, unclamped
            mApp.mouseDown(MouseEvent(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (isTrackedButton(event.button.button)) {
            if ((SDL_GetMouseState(nullptr, nullptr) &
                 (SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_RMASK)) == 0)
                SDL_CaptureMouse(SDL_FALSE);
            mApp.mouseUp(MouseEvent(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & (SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_RMASK))
            mApp.mouseDrag(MouseEvent(event.motion.x, event.motion.y));
        else
            mApp.mouseMove(MouseEvent(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        mApp.mouseWheel(MouseEvent(event.wheel.x, event.wheel.y));
        break;
    case SDL_DROPBEGIN:
        mDroppedFiles.clear();
        break;
    case SDL_DROPFILE:
        if (event.drop.file) {
            mDroppedFiles.emplace_back(std::string(event.drop.file));
            SDL_free(event.drop.file);
        }
        break;
    case SDL_DROPCOMPLETE:
        if (!mDroppedFiles.empty()) {
            auto files = std::move(mDroppedFiles);
            mDroppedFiles.clear();
            mApp.fileDrop(FileDropEvent(std::move(files)));
        }
        break;
    default:
        break;
    }
}

} // namespace fw::app
