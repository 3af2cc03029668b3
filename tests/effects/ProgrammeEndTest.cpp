// The end of the programme: row 53 is switched in and never shown, and however many programs
// come back the index stays inside the 200-row table.
#include "EffectsFixture.h"

#include "assets/BoundedQueue.h"
#include "effects/ClockState.h"
#include "effects/Effect.h"

#include <cstdint>

namespace effects_test {
namespace {

using ProgrammeEnd = EffectsTest;

TEST_F(ProgrammeEnd, AfterRow53IsSwitchedInTheWindowReceivesNothingMore)
{
    fillSchedule();
    const auto row53 = buildProgram(kFlatColourFrag, {0, 255, 0});
    putOnScreen(52, buildProgram(kFlatColourFrag, {255, 0, 0}), row53, 10.0);
    gMusicPosMs = 10000;
    const Frame switchFrame = frame();
    EXPECT_TRUE(switchFrame.drawn);
    EXPECT_EQ(switchFrame.window, kSwitchColour);
    ASSERT_EQ(gEffectIndex, 53);

    // Past row 53's own 36 s and far beyond: rendered every frame (the SVG reveal of its set
    // included), shown never.
    for (const std::uint32_t posMs : {10016u, 10033u, 20000u, 46000u, 46001u, 100000u, 4000000000u}) {
        SCOPED_TRACE(::testing::Message() << posMs << " ms");
        gMusicPosMs = posMs;
        const Frame later = frame();
        EXPECT_FALSE(later.drawn);
        EXPECT_EQ(later.window, kUntouched);
        EXPECT_EQ(gEffectIndex, 53);
        EXPECT_EQ(mApp->mCurrentProg, row53);
        EXPECT_EQ(bufferPixel(mApp->mFboScene, kWidth / 2, kHeight / 2), (Rgb{0, 255, 0}));
    }
}

TEST_F(ProgrammeEnd, WithMoreProgramsThanRowsTheIndexNeverPasses199)
{
    // Rows from 54 on are all zero: every take is due at once, so each frame switches.
    const auto program = buildProgram(kFlatColourFrag, {0, 0, 255});
    putOnScreen(190, program, nullptr, 0.0);
    for (int i = 0; i < 20; ++i)
        queueResult(program);
    Frame last{};
    for (int i = 0; i < 30; ++i) {
        gMusicPosMs = std::uint32_t(16 * i);
        last = frame();
        ASSERT_LE(gEffectIndex, kEffectRows - 1) << "frame " << i;
    }
    EXPECT_EQ(gEffectIndex, kEffectRows - 1);
    EXPECT_FALSE(last.drawn);
    EXPECT_TRUE(mApp->mNextProg);
    EXPECT_TRUE(mApp->mResultQueue->hasUnread()) << "programs beyond the table stay in the queue";
}

} // namespace
} // namespace effects_test
