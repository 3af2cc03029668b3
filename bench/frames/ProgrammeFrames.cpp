// Frame pacing and per-frame CPU cost of the real program: setup with the real resources and
// loader, then frames through fw::app::runFrame, the swap and the after-frame hook, paced on
// absolute deadlines as the run loop paces them, with the sound on the real output (SDL's dummy
// driver without a card), so the programme runs in real time. The window is small so that the
// GPU's share (llvmpipe's worker threads) stays out of the figures: the CPU time is the main
// thread's own, around update and draw, and around the hook.
//
// Two intervals are told: from one frame's start to the next, and from one swap to the next,
// when a picture reaches the window. Work before a swap delays that picture; work after it delays
// the next frame's start. Frames are told apart by what they do before the swap: ordinary, SVG
// reveal steps (those that draw, and those that find the drawing complete), takes (the cue, the
// SVG load, and the first draw of the row's program). A frame after whose swap a program is drawn
// ahead (the next one before its switch, or one the loader has delivered, long before), where
// llvmpipe builds its machine code, is blamed for the lateness that follows.
//
// The machine's own stalls are watched (StallWatch.h): a late frame that would have been on time
// without the stalls in its span is the machine's, and is counted apart.
//
// Usage: DISPLAY=:N frames_programme_bench [seconds = 60] [width = 320] [height = 180]
// The first 60 seconds reach row 8: the prelude, the title and the SVG rows 3, 5 and 6. With
// MESA_SHADER_CACHE_DISABLE=true the takes pay the compile of a first run.

#include "FramePacer.h"
#include "bench/support/StallWatch.h"
#include "Summary.h"

#include "app/ZuzudiZezOri.h"
#include "effects/ClockState.h"
#include "effects/Effect.h"
#include "effects/SvgReveal.h"
#include "framework/app/AppBasic.h"
#include "framework/gl/Draw.h"
#include "platform/DisplayMode.h"
#include "tests/support/GlTestContext.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using Clock = FramePacer::Clock;

constexpr std::int32_t kFirstSvgChannelSet = 41;

double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// An SVG step that finds the drawing complete only binds the texture; one that reveals draws.
enum class Kind { Ordinary, SvgStep, SvgDrawingStep, Take, WarmUp, EarlyWarmUp };
constexpr int kKindCount = 6;

struct Frame {
    Clock::time_point start, swapped, hookEnd;
    double cpuMs = 0, wallMs = 0;
    Kind kind = Kind::Ordinary;
    int row = 0;  // on screen as the frame began
    double waitMs = 0, makeMs = 0, loadMs = 0, uploadMs = 0;  // of a drawing SVG step
    bool loadedAhead = false;
    Kind hook = Kind::Ordinary;    // what the after-frame hook drew ahead: WarmUp, EarlyWarmUp or nothing
    int earlyRow = 0;              // the row whose program an early draw ahead drew
    double afterCpuMs = 0;         // of the after-frame hook
};

// What delayed the frame after `before`: a program drawn ahead after its swap, else its own work.
Kind startDelayedBy(const Frame& before)
{
    return before.hook != Kind::Ordinary ? before.hook : before.kind;
}

// What delayed the swap of `frame`: a program drawn ahead after the swap before, else its own work.
Kind swapDelayedBy(const Frame& before, const Frame& frame)
{
    return before.hook != Kind::Ordinary ? before.hook : frame.kind;
}

struct Take {
    int rowOnScreen;
    double atSeconds;
    long framesAfterSwitch;  // 1 when the loader is ahead
    double cpuMs, wallMs;    // of the take frame
};

const char* nameOf(Kind kind)
{
    switch (kind) {
    case Kind::SvgStep: return "SVG step, complete";
    case Kind::SvgDrawingStep: return "SVG step, drawing";
    case Kind::Take: return "take";
    case Kind::WarmUp: return "next program drawn ahead";
    case Kind::EarlyWarmUp: return "delivered one drawn ahead";
    default: return "ordinary";
    }
}

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    const int width = argc > 2 ? std::atoi(argv[2]) : 320;
    const int height = argc > 3 ? std::atoi(argv[3]) : 180;
    std::filesystem::current_path(TARNVALE_AUDIO_DIR);

    tarnvale::test::GlTestContext gl(width, height);
    SDL_GL_SetSwapInterval(0);  // the pacer sets the rate, as in the program
    auto* app = new ZuzudiZezOri;  // the framework's way; deleted after shutdown
    app->attachWindow(std::make_shared<fw::app::Window>(gl.window()));
    // What the settings hook records, without changing the display.
    const platform::Rect desktop = platform::desktopRect();
    app->mDesktopWidth = desktop.right;
    app->mDesktopHeight = desktop.bottom;
    app->setup();
    fw::gl::setMatricesWindow(width, height);
    app->resize();

    std::vector<Frame> frames;
    std::vector<Take> takes;
    long switchFrame = 0;
    FramePacer pacer(60.0);
    StallWatch watch;
    const Clock::time_point first = Clock::now();
    while (msBetween(first, Clock::now()) < seconds * 1000.0) {
        Frame frame;
        const bool svgRow = gEffects[std::size_t(gEffectIndex)].channelSet >= kFirstSvgChannelSet;
        const bool svgStep = svgRow && app->mSvgDoc && app->getElapsedFrames() % 3 == 1;
        const bool waiting = static_cast<bool>(app->mNextProg);
        const int rowBefore = gEffectIndex;
        const int warmedBefore = app->mWarmedRow;
        const int earlyBefore = app->mEarlyRow;
        frame.row = rowBefore;
        frame.start = Clock::now();
        const double cpuBefore = threadCpuMs();
        const bool drawn = fw::app::runFrame(*app);
        frame.cpuMs = threadCpuMs() - cpuBefore;
        frame.wallMs = msBetween(frame.start, Clock::now());
        if (drawn)
            SDL_GL_SwapWindow(gl.window());
        frame.swapped = Clock::now();
        const double afterBefore = threadCpuMs();
        app->afterFrame();
        frame.afterCpuMs = threadCpuMs() - afterBefore;
        frame.hookEnd = Clock::now();
        if (app->mWarmedRow != warmedBefore) {
            frame.hook = Kind::WarmUp;
        } else if (app->mEarlyRow != earlyBefore) {
            frame.hook = Kind::EarlyWarmUp;
            frame.earlyRow = app->mEarlyRow - 1;
        }

        const long index = long(frames.size());
        const bool took = !waiting && (app->mNextProg || gEffectIndex != rowBefore);
        if (took) {
            frame.kind = Kind::Take;
            takes.push_back({rowBefore, msBetween(first, frame.start) / 1000.0, index - switchFrame, frame.cpuMs,
                             frame.wallMs});
        } else if (svgStep) {
            const SvgRevealTimings& t = lastSvgRevealTimings();
            frame.waitMs = t.waitMs;
            frame.makeMs = t.makeMs;
            frame.loadMs = t.loadMs;
            frame.uploadMs = t.uploadMs;
            frame.loadedAhead = t.loadedAhead;
            frame.kind = t.drew ? Kind::SvgDrawingStep : Kind::SvgStep;
        }
        if (gEffectIndex != rowBefore)
            switchFrame = index;
        frames.push_back(frame);
        pacer.waitForNextFrame();
    }
    const std::vector<StallWatch::Span> stalls = watch.stop();
    const int rowReached = gEffectIndex;
    app->shutdown();
    delete app;
    gSvgTexture.reset();

    const double periodMs = std::chrono::duration<double, std::milli>(pacer.period()).count();
    constexpr Kind kKinds[] = {Kind::Ordinary, Kind::SvgStep, Kind::SvgDrawingStep, Kind::Take, Kind::WarmUp,
                               Kind::EarlyWarmUp};
    const double lateMs = 1.5 * periodMs;
    // Late also without the stalls seen in the span. A stall of one processor alone is not seen, so
    // these are told by the work of the frame that came before.
    const auto lateWithoutStalls = [&](Clock::time_point from, Clock::time_point to) {
        return msBetween(from, to) - StallWatch::overlapMs(stalls, from, to) > lateMs;
    };
    std::vector<double> intervals;
    std::vector<std::size_t> misses;  // frames that started late, by index
    int missedAfter[kKindCount] = {};  // late also without the stalls seen
    int missedByStalls = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        intervals.push_back(msBetween(frames[i - 1].start, frames[i].start));
        if (intervals.back() > lateMs) {
            misses.push_back(i);
            if (lateWithoutStalls(frames[i - 1].start, frames[i].start))
                ++missedAfter[int(startDelayedBy(frames[i - 1]))];
            else
                ++missedByStalls;
        }
    }
    // A picture is late when its swap comes over 1.5 periods after the one before: blamed on a
    // program drawn ahead after that swap before, else on the work of the frame swapped late.
    std::vector<double> swapIntervals;
    std::vector<std::size_t> lateSwaps;
    int lateSwapOf[kKindCount] = {};  // late also without the stalls seen
    int lateSwapsByStalls = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        swapIntervals.push_back(msBetween(frames[i - 1].swapped, frames[i].swapped));
        if (swapIntervals.back() > lateMs) {
            lateSwaps.push_back(i);
            if (lateWithoutStalls(frames[i - 1].swapped, frames[i].swapped))
                ++lateSwapOf[int(swapDelayedBy(frames[i - 1], frames[i]))];
            else
                ++lateSwapsByStalls;
        }
    }
    std::vector<double> cpu[kKindCount], wall[kKindCount], wait, make, load, upload;
    std::size_t loadedAhead = 0;
    const auto ownHookCpu = [&](const Frame& f) {
        return std::max(0.0, f.afterCpuMs - StallWatch::overlapMs(stalls, f.swapped, f.hookEnd));
    };
    std::vector<double> hookCpu[kKindCount], hookCpuWithoutStalls[kKindCount];
    for (const Frame& f : frames) {
        cpu[int(f.kind)].push_back(f.cpuMs);
        wall[int(f.kind)].push_back(f.wallMs);
        if (f.hook != Kind::Ordinary) {
            hookCpu[int(f.hook)].push_back(f.afterCpuMs);
            hookCpuWithoutStalls[int(f.hook)].push_back(ownHookCpu(f));
        }
        if (f.kind == Kind::SvgDrawingStep) {
            wait.push_back(f.waitMs);
            make.push_back(f.makeMs);
            load.push_back(f.loadMs);
            upload.push_back(f.uploadMs);
            loadedAhead += f.loadedAhead ? 1 : 0;
        }
    }

    std::printf("Programme frames: %.0f s at %dx%d on %s, %zu frames, reached row %d\n", seconds, width, height,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)), frames.size(), rowReached);
    std::printf("Frame interval (start to start, period %.3f ms):\n", periodMs);
    printSummary("all frames", intervals);
    std::printf("  p1 %.3f ms; missed (interval > %.1f ms): %zu; on time without the machine's stalls: %d;\n"
                "  the rest, after:", percentile(intervals, 0.01), lateMs, misses.size(), missedByStalls);
    for (Kind kind : kKinds)
        std::printf(" %s %d;", nameOf(kind), missedAfter[int(kind)]);
    std::printf("\n  each miss: interval, the machine's stalls in it, what delayed it, the frame before it (CPU, "
                "wall, CPU after the swap ms)\n");
    for (const std::size_t i : misses) {
        const Frame& f = frames[i - 1];
        std::printf("    %7.2f ms  %7.2f  %-24s %7.3f %7.3f %7.3f\n", msBetween(f.start, frames[i].start),
                    StallWatch::overlapMs(stalls, f.start, frames[i].start), nameOf(startDelayedBy(f)), f.cpuMs,
                    f.wallMs, f.afterCpuMs);
    }
    std::printf("Swap interval (a picture reaching the window, swap to swap):\n");
    printSummary("all frames", swapIntervals);
    std::printf("  late (interval > %.1f ms): %zu; on time without the machine's stalls: %d;\n  the rest, of:",
                lateMs, lateSwaps.size(), lateSwapsByStalls);
    for (Kind kind : kKinds)
        std::printf(" %s %d;", nameOf(kind), lateSwapOf[int(kind)]);
    std::printf("\n  each late one: interval, the machine's stalls in it, row, what delayed it, CPU after the swap "
                "before, the frame's CPU and wall ms\n");
    for (const std::size_t i : lateSwaps)
        std::printf("    %7.2f ms  %7.2f  row %2d  %-24s %7.3f %7.3f %7.3f\n",
                    msBetween(frames[i - 1].swapped, frames[i].swapped),
                    StallWatch::overlapMs(stalls, frames[i - 1].swapped, frames[i].swapped), frames[i].row,
                    nameOf(swapDelayedBy(frames[i - 1], frames[i])), frames[i - 1].afterCpuMs, frames[i].cpuMs,
                    frames[i].wallMs);
    std::vector<double> stallMs;
    for (const StallWatch::Span& s : stalls)
        stallMs.push_back(StallWatch::msOf(s));
    std::printf("Stalls of the machine (spans in which neither of two watch threads ran, though due):\n");
    printSummary("stalls", stallMs);
    constexpr Kind kBeforeSwap[] = {Kind::Ordinary, Kind::SvgStep, Kind::SvgDrawingStep, Kind::Take};
    std::printf("CPU time of update + draw, main thread:\n");
    for (Kind kind : kBeforeSwap)
        printSummary(nameOf(kind), cpu[int(kind)]);
    std::printf("CPU time of the after-frame hook when it draws a program ahead, and less the stalls in it:\n");
    for (Kind kind : {Kind::WarmUp, Kind::EarlyWarmUp}) {
        printSummary(nameOf(kind), hookCpu[int(kind)]);
        printSummary("  less stalls", hookCpuWithoutStalls[int(kind)]);
    }
    std::printf("Wall time of update + draw:\n");
    for (Kind kind : kBeforeSwap)
        printSummary(nameOf(kind), wall[int(kind)]);
    std::printf("Parts of the drawing SVG steps (the picture is made on the reveal's own threads, and loaded\n"
                "into its texture there in %zu of %zu steps; the others upload on the main thread):\n",
                loadedAhead, wait.size());
    printSummary("wait for the picture", wait);
    printSummary("making the picture", make);
    printSummary("loading it ahead", load);
    printSummary("upload on the main thread", upload);
    std::printf("  drawing steps over 8 ms CPU (row, step of the row, CPU, wait, make, load, upload ms):\n");
    int stepOfRow = 0, rowOfStep = -1;
    for (const Frame& f : frames) {
        if (f.kind != Kind::SvgDrawingStep)
            continue;
        stepOfRow = f.row == rowOfStep ? stepOfRow + 1 : 1;
        rowOfStep = f.row;
        if (f.cpuMs > 8.0)
            std::printf("    row %2d  step %3d  %7.3f %7.3f %7.3f %7.3f %7.3f\n", f.row, stepOfRow, f.cpuMs, f.waitMs,
                        f.makeMs, f.loadMs, f.uploadMs);
    }
    std::printf("Takes (row on screen, seconds since the first frame, frames after the switch before it, CPU and "
                "wall ms of the frame):\n");
    for (const Take& t : takes)
        std::printf("  row %2d  %7.3f s  %ld  %7.3f %7.3f%s\n", t.rowOnScreen, t.atSeconds, t.framesAfterSwitch, t.cpuMs,
                    t.wallMs, t.rowOnScreen > 0 && t.framesAfterSwitch != 1 ? "  LATE" : "");
    std::printf("Next programs drawn ahead after a swap (row on screen before the frame, CPU ms of the hook):\n");
    for (const Frame& f : frames)
        if (f.hook == Kind::WarmUp)
            std::printf("  row %2d  %7.3f  less stalls %7.3f\n", f.row, f.afterCpuMs, ownHookCpu(f));
    std::printf("Delivered programs drawn ahead early (their row, seconds since the first frame, CPU ms of the "
                "hook):\n");
    for (const Frame& f : frames)
        if (f.hook == Kind::EarlyWarmUp)
            std::printf("  row %2d  %7.3f s  %7.3f  less stalls %7.3f\n", f.earlyRow,
                        msBetween(first, f.start) / 1000.0, f.afterCpuMs, ownHookCpu(f));
    return 0;
}
