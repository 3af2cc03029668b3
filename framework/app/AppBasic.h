#pragma once
// The application object's base: the hooks the run loop calls and the services it offers.
//
// Order of calls, all on the main thread: prepareSettings; window and OpenGL context made and
// current; setup; resize; then per frame update, draw, swap, afterFrame, paced at the settings'
// frame rate with window events (input, drops, resizes) served while waiting; the loop ends after
// the frame in which quit() was called, when the window closes, or on SIGINT/SIGTERM; then
// shutdown, and the object is deleted. A quit requested during setup runs no frame.

#include "framework/app/Events.h"
#include "framework/app/Renderer.h"
#include "framework/app/Settings.h"
#include "framework/app/Window.h"
#include "framework/core/Geometry.h"

#include <cstdint>
#include <ostream>

namespace fw::app {

class AppBasic {
public:
    using Settings = fw::app::Settings;

    AppBasic();
    virtual ~AppBasic();
    AppBasic(const AppBasic&) = delete;
    AppBasic& operator=(const AppBasic&) = delete;

    virtual void setup() {}
    virtual void shutdown() {}
    virtual void update() {}
    virtual void draw() {}
    // After the frame's picture has gone to the window, before the wait for the next frame: work
    // done here delays the next frame's start, never a picture already drawn.
    virtual void afterFrame() {}
    virtual void mouseDown(MouseEvent) {}
    virtual void mouseUp(MouseEvent) {}
    virtual void mouseMove(MouseEvent) {}
    virtual void mouseDrag(MouseEvent) {}
    virtual void mouseWheel(MouseEvent) {}
    virtual void keyDown(KeyEvent) {}
    virtual void keyUp(KeyEvent) {}
    virtual void resize() {}
    virtual void fileDrop(FileDropEvent) {}
    virtual void prepareSettings(Settings*) {}

    // Asks the run loop to end after the current frame.
    void quit();
    bool isQuitRequested() const { return mQuitRequested; }
    void hideCursor();
    std::ostream& console();

    WindowRef getWindow() const { return mWindow; }
    // The run loop attaches the window it made, before setup.
    void attachWindow(WindowRef window) { mWindow = std::move(window); }
    int getWindowWidth() const;
    int getWindowHeight() const;
    Vec2i getWindowSize() const { return {getWindowWidth(), getWindowHeight()}; }
    Area getWindowBounds() const { return {0, 0, getWindowWidth(), getWindowHeight()}; }
    // Updates completed so far: 0 during the first update.
    std::uint32_t getElapsedFrames() const { return mElapsedFrames; }

    // Runs the whole life of the application and deletes it; returns when it has ended.
    static void executeLaunch(AppBasic* app, const RendererRef& renderer, const char* title,
                              int argc, char** argv);

private:
    friend class RunLoop;
    friend bool runFrame(AppBasic& app);
    bool mQuitRequested = false;
    bool mCursorHidden = false;
    WindowRef mWindow;
    std::uint32_t mElapsedFrames = 0;
};

// One frame as the run loop makes it: update, count the frame, draw. Returns whether draw put
// anything into the window (the caller then swaps).
bool runFrame(AppBasic& app);

} // namespace fw::app
