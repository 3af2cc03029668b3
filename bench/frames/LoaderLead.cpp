// The loader's lead: how long before it is needed each row's program is ready. The real setup
// runs (textures, the 53 requests, the loader on its shared context, the real scene shaders) and
// the time each result reaches the result queue is noted, counted from the end of setup, where
// the first frame of a run begins. Meanwhile the main thread renders the first program's scene
// 60 times a second into the scene buffer at the window's size, as the program does while it
// waits, so the loader shares the machine as it does in a run.
//
// A row's program is needed when update would take it in a real-time run with the loader ahead:
// program 1 in the first frame, program 2 in the next, program n in the frame after row n-1
// comes on screen, which is the switch time of row n-2. The switch time of its predecessor,
// row n-1, is the latest it may come without shifting the programme. Both times follow from the
// schedule's durations, which run on the music clock in real time.
//
// Usage: DISPLAY=:N frames_loader_lead_bench [width = 1920] [height = 1080]
// With MESA_SHADER_CACHE_DISABLE=true the shaders are compiled as in a first run; otherwise Mesa
// may answer from its cache of earlier runs.

#include "app/ZuzudiZezOri.h"
#include "assets/BoundedQueue.h"
#include "effects/Schedule.h"
#include "effects/SvgReveal.h"
#include "framework/gl/Draw.h"
#include "platform/DisplayMode.h"
#include "tests/support/GlTestContext.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGiveUpSeconds = 120.0;

double secondsBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

} // namespace

int main(int argc, char** argv)
{
    const int width = argc > 1 ? std::atoi(argv[1]) : 1920;
    const int height = argc > 2 ? std::atoi(argv[2]) : 1080;
    std::filesystem::current_path(TARNVALE_AUDIO_DIR);

    tarnvale::test::GlTestContext gl(width, height);
    auto* app = new ZuzudiZezOri;  // the framework's way; deleted after shutdown
    app->attachWindow(std::make_shared<fw::app::Window>(gl.window()));
    const platform::Rect desktop = platform::desktopRect();
    app->mDesktopWidth = desktop.right;
    app->mDesktopHeight = desktop.bottom;
    const Clock::time_point setupStart = Clock::now();
    app->setup();
    fw::gl::setMatricesWindow(width, height);
    app->resize();
    const Clock::time_point origin = Clock::now();

    // This thread takes the results in place of update, and notes when each one is there: it
    // looks every millisecond between frames.
    std::vector<double> ready;
    std::vector<fw::gl::GlslProgRef> programs;
    const auto takeResults = [&] {
        while (app->mResultQueue->hasUnread()) {
            ShaderJob job;
            app->mResultQueue->pop(job);
            ready.push_back(secondsBetween(origin, Clock::now()));
            programs.push_back(job.program);
        }
    };
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
    Clock::time_point deadline = origin;
    while (int(ready.size()) < kScheduledRows && secondsBetween(origin, Clock::now()) < kGiveUpSeconds) {
        takeResults();
        if (!app->mCurrentProg && !programs.empty())
            app->mCurrentProg = programs.front();
        app->draw();  // without a waiting program, the scene is rendered and nothing is shown
        glFlush();
        deadline += period;
        while (Clock::now() < deadline) {
            takeResults();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    const double frame = std::chrono::duration<double>(period).count();
    const char* cacheOff = std::getenv("MESA_SHADER_CACHE_DISABLE");
    std::printf("Loader lead on %s, scene rendered at %dx%d, Mesa's shader cache %s; setup %.3f s;\n"
                "times from the end of setup (the first frame)\n",
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)), width, height,
                cacheOff && std::string(cacheOff) == "true" ? "off" : "on", secondsBetween(setupStart, origin));
    std::printf("  row  FRAG   ready s   build ms   taken s    lead s   pred. switch s   lead s\n");
    // Row k comes on screen at its predecessor's switch, is taken a frame later and switched out
    // its duration after that: W(k) = W(k-1) + period + duration(k), W(0) = 0 (the first frame).
    double switchTwoBefore = 0.0;  // W(row - 2)
    double leastTakeLead = 1e9, leastSwitchLead = 1e9;
    int lateForTake = 0, lateForSwitch = 0;
    for (int row = 1; row <= kScheduledRows; ++row) {
        double taken = 0.0, predecessorSwitch = 0.0;
        if (row >= 2) {
            taken = switchTwoBefore + frame;
            predecessorSwitch = taken + double(kSchedule[std::size_t(row - 2)].duration);
            switchTwoBefore = predecessorSwitch;
        }
        if (std::size_t(row) > ready.size()) {
            std::printf("  %3d  %4d   not ready\n", row, kSchedule[std::size_t(row - 1)].fragId);
            ++lateForTake;
            ++lateForSwitch;
            continue;
        }
        const double r = ready[std::size_t(row - 1)];
        const double build = 1000.0 * (row == 1 ? r : r - ready[std::size_t(row - 2)]);
        const double takeLead = taken - r, switchLead = predecessorSwitch - r;
        if (row > 1) {
            leastTakeLead = std::min(leastTakeLead, takeLead);
            leastSwitchLead = std::min(leastSwitchLead, switchLead);
            lateForTake += takeLead < 0;
            lateForSwitch += switchLead < 0;
        }
        std::printf("  %3d  %4d  %8.3f  %9.1f  %8.3f  %8.3f  %15.3f  %7.3f\n", row,
                    kSchedule[std::size_t(row - 1)].fragId, r, build, taken, takeLead, predecessorSwitch,
                    switchLead);
    }
    std::printf("Rows 2-53: least lead at the take %.3f s (%d late), least lead at the predecessor's switch "
                "%.3f s (%d late)\n",
                leastTakeLead, lateForTake, leastSwitchLead, lateForSwitch);

    programs.clear();
    app->shutdown();
    delete app;
    gSvgTexture.reset();
    return 0;
}
