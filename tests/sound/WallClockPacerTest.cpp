#include "sound/WallClockPacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace snd {
namespace {

constexpr int kRate = 48000;
constexpr std::size_t kBlock = 1024;
constexpr std::int64_t kMs = 1'000'000;

struct PacingCase {
    const char* name;
    std::vector<std::int64_t> stampsNs;
    std::vector<std::size_t> due;
};

TEST(WallClockPacer, HandsOverWhatTheClockSaysIsDuePlusOneBlock)
{
    const std::vector<PacingCase> cases{
        {"first call hands the lead", {5 * kMs}, {kBlock}},
        {"callbacks a little early", {0, 21 * kMs, 42 * kMs}, {kBlock, 1008, 1008}},
        {"a late callback", {0, 30 * kMs}, {kBlock, 1440}},
        {"no time passed", {0, 0}, {kBlock, 0}},
        {"stall: capped and the backlog dropped", {0, 1000 * kMs, 1021 * kMs},
         {kBlock, 4 * kBlock, 1008}},
        {"clock going back", {10 * kMs, 5 * kMs}, {kBlock, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WallClockPacer pacer(kRate, kBlock, 4 * kBlock);
        std::vector<std::size_t> due;
        for (const auto stamp : c.stampsNs) {
            due.push_back(pacer.framesDue(stamp));
        }
        EXPECT_EQ(due, c.due);
    }
}

TEST(WallClockPacer, StaysOnTheClockWhenCallbacksComeOnePercentTooOften)
{
    WallClockPacer pacer(kRate, kBlock, 4 * kBlock);
    // SDL's dummy driver: a 21.33 ms block every 21.12 ms, for ten minutes.
    std::uint64_t handed = 0;
    std::int64_t stamp = 0;
    for (; stamp <= 600'000 * kMs; stamp += 21'120'000) {
        handed += pacer.framesDue(stamp);
    }
    const std::int64_t last = stamp - 21'120'000;
    const auto expected = static_cast<std::uint64_t>(last / 1000 * kRate / 1'000'000) + kBlock;
    EXPECT_EQ(handed, expected);
}

} // namespace
} // namespace snd
