/*
 * Tests PlayClock, which turns a time stamp in nanoseconds into a play position, in frames or
 * milliseconds, from the blocks the mixer reports. Each clock is started with restart(rate). It is
 * fed blocks through onBlock(start, end, stampNs), and only then read with framesAt, readMs or
 * sounding. A reading extrapolates from the latest block at the clock's rate, and is capped at
 * that block's end and floored at zero. readMs never returns less than the last reading. freeze
 * holds the position from then on.
 */
#include "sound/PlayClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace snd {
namespace {

constexpr int kRate = 48000;
constexpr std::int64_t kMs = 1'000'000;

struct Block {
    double start;
    double end;
    std::int64_t stampNs;
};

struct ExtrapolationCase {
    const char* name;
    std::vector<Block> blocks;
    std::int64_t queryNs;
    double frames;
};

TEST(PlayClock, ExtrapolatesFromTheLatestBlockAndCapsAtWhatItHandedOver)
{
    // At 48 frames per millisecond: 20 ms minus the 10 ms stamp is 480 frames. At 40 ms the cap of
    // 1024 applies. 5 ms before a block starting at 960 gives 960 − 240 = 720, but from a start of
    // 0 it floors at 0. The second block, stamped at 21 ms, gives 1024 + 480 = 1504 at 31 ms.
    const std::vector<ExtrapolationCase> cases{
        {"nothing handed yet", {}, 50 * kMs, 0.0},
        {"at the stamp", {{0, 1024, 10 * kMs}}, 10 * kMs, 0.0},
        {"inside the block", {{0, 1024, 10 * kMs}}, 20 * kMs, 480.0},
        {"past the block's end", {{0, 1024, 10 * kMs}}, 40 * kMs, 1024.0},
        {"before the stamp: the block before, continued", {{960, 1984, 10 * kMs}}, 5 * kMs, 720.0},
        {"before a new playback's first block", {{0, 1024, 10 * kMs}}, 5 * kMs, 0.0},
        {"second block", {{0, 1024, 0}, {1024, 2048, 21 * kMs}}, 31 * kMs, 1504.0},
        {"paused block", {{500, 500, 0}}, 100 * kMs, 500.0},
        {"last, short block", {{2000, 2100, 0}}, 100 * kMs, 2100.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayClock clock;
        clock.restart(kRate);
        for (const auto& block : c.blocks) {
            clock.onBlock(block.start, block.end, block.stampNs);
        }
        EXPECT_DOUBLE_EQ(clock.framesAt(c.queryNs), c.frames);
    }
}

TEST(PlayClock, ReadingsInMillisecondsNeverRunBackwards)
{
    PlayClock clock;
    clock.restart(kRate);
    clock.onBlock(0, 1024, 0);
    // 20 ms after the stamp is 960 frames, which is 20 ms at 48 kHz.
    EXPECT_EQ(clock.readMs(20 * kMs), 20u);
    // The next block came early and starts behind the last reading.
    clock.onBlock(960, 1984, 20 * kMs);
    // The new block starts at 960 frames, the same 20 ms, so the reading holds rather than falling
    // back.
    EXPECT_EQ(clock.readMs(20 * kMs), 20u);
    EXPECT_EQ(clock.readMs(25 * kMs), 25u);
}

TEST(PlayClock, FreezeHoldsTheHeardPositionAndEndsSounding)
{
    PlayClock clock;
    clock.restart(kRate);
    clock.onBlock(0, 1024, 0);
    EXPECT_TRUE(clock.sounding(10 * kMs));
    clock.freeze(10 * kMs);
    EXPECT_FALSE(clock.sounding(10 * kMs));
    // Frozen at 10 ms, the reading stays at 480 frames (10 ms) even when queried 490 ms later.
    EXPECT_EQ(clock.readMs(500 * kMs), 10u);
}

TEST(PlayClock, RestartForgetsThePreviousPlayback)
{
    PlayClock clock;
    clock.restart(kRate);
    clock.onBlock(0, 48000, 0);
    EXPECT_EQ(clock.readMs(900 * kMs), 900u);
    // The new rate applies, and the blocks of the earlier playback no longer count, so the clock
    // reads zero until a block arrives.
    clock.restart(22050);
    EXPECT_EQ(clock.readMs(900 * kMs), 0u);
    clock.onBlock(0, 22050, 900 * kMs);
    // 500 ms past the stamp at 22050 Hz is 11025 frames, still inside the block, so the reading is
    // 500 ms.
    EXPECT_EQ(clock.readMs(1400 * kMs), 500u);
}

} // namespace
} // namespace snd
