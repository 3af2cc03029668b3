/*
 * Checks WallClockPacer, which is built from a sample rate, a block size and a cap on the frames
 * handed in one call. Each call to due(now) returns how many frames to hand over and when the
 * first of them will be heard. Both tests check one rule: the total handed equals the frames the
 * clock says are due since the first call, plus one block of lead.
 */
#include "sound/WallClockPacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace snd {
namespace {

constexpr int kRate = 48000;
constexpr std::size_t kBlock = 1024;
constexpr std::int64_t kMs = 1'000'000;

// Frame n of the paced device is heard n / rate after the first call.
constexpr std::int64_t heardAt(std::int64_t originNs, std::uint64_t frame)
{
    // The multiply is done in unsigned 64-bit before dividing, so sub-nanosecond parts are dropped
    // rather than rounded. For example, frame 1024 is heard 1024e9 / 48000 = 21,333,333 ns after
    // the origin.
    return originNs + static_cast<std::int64_t>(frame * 1'000'000'000u / kRate);
}

struct PacingCase {
    const char* name;
    std::vector<std::int64_t> callsNs;
    std::vector<std::size_t> frames;
};

TEST(WallClockPacer, HandsOverWhatTheClockSaysIsDuePlusOneBlock)
{
    // At 48 frames per ms, a call 21 ms after the previous one is owed 1008 frames. After a 100 ms
    // stall, 4800 frames are owed, but one call is capped at 4096. The next call at 101 ms hands
    // the remainder: 4848 + 1024 - 1024 - 4096 = 752.
    const std::vector<PacingCase> cases{
        {"first call hands the lead", {5 * kMs}, {kBlock}},
        {"callbacks a little early", {0, 21 * kMs, 42 * kMs}, {kBlock, 1008, 1008}},
        {"a late callback", {0, 30 * kMs}, {kBlock, 1440}},
        {"no time passed", {0, 0}, {kBlock, 0}},
        {"stall: caught up in capped steps", {0, 100 * kMs, 101 * kMs, 102 * kMs},
         {kBlock, 4 * kBlock, 4800 + 48 - 4 * kBlock, 48}},
        {"clock going back", {10 * kMs, 5 * kMs}, {kBlock, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WallClockPacer pacer(kRate, kBlock, 4 * kBlock);
        std::vector<std::size_t> frames;
        std::uint64_t handed = 0;
        for (const auto call : c.callsNs) {
            const WallClockPacer::Block block = pacer.due(call);
            EXPECT_EQ(block.heardAtNs, heardAt(c.callsNs.front(), handed));
            frames.push_back(block.frames);
            handed += block.frames;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST(WallClockPacer, StaysOnTheClockWhenCallbacksComeOnePercentTooOften)
{
    WallClockPacer pacer(kRate, kBlock, 4 * kBlock);
    // SDL's dummy driver: a 21.33 ms block every 21.12 ms, for ten minutes.
    std::uint64_t handed = 0;
    std::int64_t call = 0;
    WallClockPacer::Block last{};
    for (; call <= 600'000 * kMs; call += 21'120'000) {
        last = pacer.due(call);
        handed += last.frames;
    }
    const std::int64_t lastCall = call - 21'120'000;
    // lastCall / 1000 is in microseconds, so multiplying by kRate / 1e6 gives the frames due. One
    // block is added as the lead.
    EXPECT_EQ(handed, static_cast<std::uint64_t>(lastCall / 1000 * kRate / 1'000'000) + kBlock);
    // The last block is heard one lead behind the frames handed.
    EXPECT_EQ(last.heardAtNs, heardAt(0, handed - last.frames));
    // The frames handed run ahead of the last call by one block, about 21.33 ms, within 0.1 ms.
    EXPECT_NEAR(static_cast<double>(heardAt(0, handed) - lastCall), kBlock * 1e9 / kRate, 1e5);
}

} // namespace
} // namespace snd
