#pragma once
// The life of one application: window and context, the hooks in order, the paced frame loop.

#include "framework/app/AppBasic.h"

#include <SDL.h>
#include <chrono>
#include <vector>

namespace fw::app {

class RunLoop {
public:
    RunLoop(AppBasic& app, const RendererRef& renderer, const char* title);
    ~RunLoop();
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

    // Runs setup, resize, the frames and shutdown.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void createWindow(const Settings& settings, const RendererRef& renderer, const char* title);
    void resizeToWindow();
    void runFrame();
    void serveEventsUntil(Clock::time_point deadline);
    void handle(const SDL_Event& event);
    bool shouldQuit() const;

    AppBasic& mApp;
    Settings mSettings;
    SDL_Window* mWindow = nullptr;
    SDL_GLContext mContext = nullptr;
    std::vector<std::filesystem::path> mDroppedFiles;
    bool mWindowClosed = false;
};

} // namespace fw::app
