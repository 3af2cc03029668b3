#pragma once
// Stalls of the machine, told apart from the program's own lateness. A virtual machine can stop
// all its processors at once, for tens of milliseconds at a time, and the stopped time counts as
// CPU time of whatever thread was running. Two watch threads each wake every millisecond; a span
// in which neither of them ran, though both were due, is a stall of the machine. A stall of one
// processor alone is not seen.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

class StallWatch {
public:
    using Clock = std::chrono::steady_clock;
    struct Span {
        Clock::time_point from, to;
    };

    StallWatch() : mFirst([this] { watch(mFirstLate); }), mSecond([this] { watch(mSecondLate); }) {}
    ~StallWatch() { stop(); }
    StallWatch(const StallWatch&) = delete;
    StallWatch& operator=(const StallWatch&) = delete;

    // The stalls seen so far, in time order. One that ended within the last few milliseconds may
    // not be seen yet.
    std::vector<Span> seen()
    {
        const std::lock_guard lock(mMutex);
        return common(mFirstLate, mSecondLate);
    }

    // Stops watching and returns the stalls, in time order.
    std::vector<Span> stop()
    {
        mStop = true;
        if (mFirst.joinable())
            mFirst.join();
        if (mSecond.joinable())
            mSecond.join();
        return seen();
    }

    static double msOf(const Span& span) { return std::chrono::duration<double, std::milli>(span.to - span.from).count(); }

    // How much of [from, to] the stalls cover, in milliseconds.
    static double overlapMs(const std::vector<Span>& stalls, Clock::time_point from, Clock::time_point to)
    {
        double ms = 0;
        for (const Span& s : stalls) {
            const Clock::time_point a = std::max(s.from, from), b = std::min(s.to, to);
            if (a < b)
                ms += msOf({a, b});
        }
        return ms;
    }

private:
    static constexpr auto kPeriod = std::chrono::milliseconds(1);
    static constexpr auto kLate = std::chrono::milliseconds(2);  // over the period, to count

    // The spans in which this thread was due but did not run.
    void watch(std::vector<Span>& late)
    {
        while (!mStop) {
            const Clock::time_point before = Clock::now();
            std::this_thread::sleep_for(kPeriod);
            const Clock::time_point after = Clock::now();
            if (after - before > kPeriod + kLate) {
                const std::lock_guard lock(mMutex);
                late.push_back({before + kPeriod, after});
            }
        }
    }

    // The spans in both lists; each list is in time order and its spans do not overlap.
    static std::vector<Span> common(const std::vector<Span>& a, const std::vector<Span>& b)
    {
        std::vector<Span> both;
        std::size_t i = 0, j = 0;
        while (i < a.size() && j < b.size()) {
            const Clock::time_point from = std::max(a[i].from, b[j].from), to = std::min(a[i].to, b[j].to);
            if (from < to)
                both.push_back({from, to});
            if (a[i].to < b[j].to)
                ++i;
            else
                ++j;
        }
        return both;
    }

    std::atomic<bool> mStop{false};
    std::mutex mMutex;                          // over the two lists
    std::vector<Span> mFirstLate, mSecondLate;  // each written by its own thread
    std::thread mFirst, mSecond;
};
