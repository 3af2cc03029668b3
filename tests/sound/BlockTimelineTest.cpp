/*
 * Checks the stamps BlockTimeline gives audio blocks. Blocks follow one another by their length in
 * frames at the rate, a request after the line has run dry restarts it at the request time, and a
 * stamp runs at most the window ahead of its request. With a 20 ms block and a 40 ms window, three
 * requests at 0 get 20, 40 and 40 ms.
 */
#include "sound/BlockTimeline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace snd {
namespace {

constexpr int kRate = 48000;
constexpr std::size_t kBlock = 960;        // 20 ms
constexpr std::int64_t kBlockNs = 20'000'000;
constexpr std::int64_t kMs = 1'000'000;

struct Request {
    std::int64_t atNs;
    std::size_t frames;
};

struct TimelineCase {
    const char* name;
    std::vector<Request> requests;
    std::vector<std::int64_t> stamps;
};

TEST(BlockTimeline, BlocksAreHeardBackToBackWithinTheWindow)
{
    const std::vector<TimelineCase> cases{
        {"steady requests", {{0, kBlock}, {20 * kMs, kBlock}, {40 * kMs, kBlock}},
         {20 * kMs, 40 * kMs, 60 * kMs}},
        {"a late request keeps the line", {{0, kBlock}, {33 * kMs, kBlock}, {40 * kMs, kBlock}},
         {20 * kMs, 40 * kMs, 60 * kMs}},
        {"an early request queues behind", {{0, kBlock}, {5 * kMs, kBlock}},
         {20 * kMs, 40 * kMs}},
        {"an underrun re-anchors on the request", {{0, kBlock}, {100 * kMs, kBlock}},
         {20 * kMs, 100 * kMs}},
        {"too far ahead is pulled back", {{0, kBlock}, {0, kBlock}, {0, kBlock}},
         {20 * kMs, 40 * kMs, 40 * kMs}},
        {"short blocks", {{0, 480}, {10 * kMs, 480}}, {20 * kMs, 30 * kMs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh timeline for each case, so no case's stamps carry into the next.
        BlockTimeline timeline(kRate, kBlockNs, 0, 2 * kBlockNs);
        std::vector<std::int64_t> stamps;
        for (const auto& request : c.requests) {
            stamps.push_back(timeline.stamp(request.atNs, request.frames));
        }
        EXPECT_EQ(stamps, c.stamps);
    }
}

TEST(BlockTimeline, BlockLengthsThatAreNoWholeNanosecondsDoNotAddUpToDrift)
{
    // 1024 frames at 48 kHz last 21333333.33 ns.
    BlockTimeline timeline(kRate, 0, 0, 100 * kMs);
    std::int64_t stamp = 0;
    for (int i = 0; i < 3000; ++i) {
        stamp = timeline.stamp(static_cast<std::int64_t>(i) * 21'333'333, 1024);
    }
    EXPECT_EQ(stamp, 2999LL * 1024 * 1'000'000'000 / kRate);
}

} // namespace
} // namespace snd
