// The framework's run loop alone: an application with nothing to update or draw, launched
// through fw::app::AppBasic::executeLaunch on the display, for a while; the time of every update
// is noted and the intervals between them summarised (goal: 16.667 ms, 99 % within 2 ms).
//
// Usage: DISPLAY=:N frames_runloop_bench [seconds = 30]

#include "Summary.h"

#include "framework/app/AppBasic.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Notes the time of each update; asks to quit once the length has passed.
class PacingProbe : public fw::app::AppBasic {
public:
    PacingProbe(std::vector<Clock::time_point>& updates, Clock::duration length)
        : mUpdates(updates), mLength(length)
    {
    }

    void prepareSettings(Settings* settings) override
    {
        settings->setFrameRate(60.0f);
        settings->setWindowSize(320, 180);
    }
    void update() override
    {
        const Clock::time_point now = Clock::now();
        mUpdates.push_back(now);
        if (now - mUpdates.front() >= mLength)
            quit();
    }

private:
    std::vector<Clock::time_point>& mUpdates;
    Clock::duration mLength;
};

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 30.0;
    std::vector<Clock::time_point> updates;
    updates.reserve(std::size_t(seconds * 70.0));
    const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // The framework owns the application object from the launch on and deletes it at the end.
    fw::app::AppBasic::executeLaunch(std::make_unique<PacingProbe>(updates, length).release(),
                                     std::make_shared<fw::app::RendererGl>(0), "pacing", argc, argv);

    std::vector<double> intervals;
    int within = 0;
    for (std::size_t i = 1; i < updates.size(); ++i) {
        intervals.push_back(std::chrono::duration<double, std::milli>(updates[i] - updates[i - 1]).count());
        if (intervals.back() > 1000.0 / 60.0 - 2.0 && intervals.back() < 1000.0 / 60.0 + 2.0)
            ++within;
    }
    const double span = std::chrono::duration<double>(updates.back() - updates.front()).count();
    std::printf("Run loop pacing: %zu updates in %.3f s (%.3f per second)\n", updates.size(), span,
                double(updates.size() - 1) / span);
    printSummary("update interval", intervals);
    std::printf("  p1 %.3f ms; within 16.667 +/- 2 ms: %.2f %%\n", percentile(intervals, 0.01),
                100.0 * within / double(intervals.size()));
    std::printf("  outside, as update number: interval");
    int shown = 0;
    for (std::size_t i = 0; i < intervals.size() && shown < 12; ++i)
        if (std::abs(intervals[i] - 1000.0 / 60.0) >= 2.0) {
            std::printf("  %zu: %.2f", i + 1, intervals[i]);
            ++shown;
        }
    std::printf("\n");
    return 0;
}
