#pragma once
// Frame pacing as the framework's run loop does it: absolute deadlines one period apart,
// re-anchored only after a long stall; window events served until shortly before the deadline,
// then a short precise wait lands on it. For benchmarks that drive frames themselves.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(double framesPerSecond)
        : mPeriod(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))),
          mDeadline(Clock::now())
    {
    }

    Clock::duration period() const { return mPeriod; }

    // Returns at the next frame's deadline; events that arrive meanwhile are dropped.
    void waitForNextFrame()
    {
        constexpr auto kPreciseWait = std::chrono::milliseconds(2);
        constexpr int kStallPeriods = 4;
        mDeadline += mPeriod;
        const auto now = Clock::now();
        if (now > mDeadline + kStallPeriods * mPeriod)
            mDeadline = now;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        for (;;) {
            const auto left = mDeadline - Clock::now();
            if (left <= kPreciseWait)
                break;
            const auto waitMs = std::chrono::duration_cast<std::chrono::milliseconds>(left - kPreciseWait);
            SDL_WaitEventTimeout(&event, int(std::max<long long>(1, waitMs.count())));
        }
        while (SDL_PollEvent(&event)) {
        }
        while (Clock::now() + std::chrono::microseconds(300) < mDeadline)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        while (Clock::now() < mDeadline) {
        }
    }

private:
    Clock::duration mPeriod;
    Clock::time_point mDeadline;
};
