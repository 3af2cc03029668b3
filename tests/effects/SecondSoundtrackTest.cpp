// Row 27: no duration, and its cue starts the second soundtrack. At the take of row 28's program
// the cue restarts the clock at 0 with the switch time 0, so that frame switches too; from then
// on the clock is the new stream's.
#include "EffectsFixture.h"

#include "audio/SoundHandles.h"
#include "effects/ClockState.h"
#include "tests/support/sound/DrivenOutput.h"
#include "tests/support/sound/SoundFixtures.h"

#include <chrono>
#include <string>

namespace effects_test {
namespace {

using SecondSoundtrack = EffectsTest;

TEST_F(SecondSoundtrack, Row27IsSwitchedInAndOutInTwoFramesInARow)
{
    snd::testing::TempWorkingDirectory directory;
    ASSERT_TRUE(snd::testing::writeMp3("vorn-tessa-secondo2.mp3", snd::testing::Tone{14.0, 44100, 1, {}}));
    fillSchedule();
    const Rgb row27Colour{0, 255, 0}, row28Colour{0, 0, 255};
    const auto row27 = buildProgram(kFlatColourFrag, row27Colour);
    const auto row28 = buildProgram(kFlatColourFrag, row28Colour);
    // The loader is ahead: row 27's program waits, rows 28 and 29 are in the queue.
    putOnScreen(26, buildProgram(kFlatColourFrag, {255, 0, 0}), row27, 150.0);
    queueResult(row28);
    queueResult(buildProgram(kFlatColourFrag, {255, 255, 0}));
    gMusicPosMs = 150000;

    const Frame in = frame();
    EXPECT_TRUE(in.drawn);
    EXPECT_EQ(in.window, kSwitchColour);
    EXPECT_EQ(gEffectIndex, 27);

    const Frame out = frame();
    EXPECT_TRUE(out.drawn);
    EXPECT_EQ(out.window, kSwitchColour) << "row 27 is never presented";
    EXPECT_EQ(gEffectIndex, 28);
    EXPECT_EQ(mApp->mCurrentProg, row28);
    EXPECT_EQ(bufferPixel(mApp->mFboScene, kWidth / 2, kHeight / 2), row27Colour) << "rendered once, not shown";
    std::string playing;
    snd::Sound sound;
    gMusicChannel.getSound(&sound);
    sound.getName(&playing);
    EXPECT_EQ(playing, "vorn-tessa-secondo2.mp3");
    EXPECT_EQ(gMusicPosMs, 0u);

    // Row 28's successor is taken at 0 on the new clock; row 28 shows for its 13 s of that music.
    auto* output = snd::testing::DrivenOutput::current();
    ASSERT_NE(output, nullptr);
    const Frame shown = frame();
    EXPECT_TRUE(shown.drawn);
    EXPECT_EQ(shown.window, row28Colour);
    EXPECT_EQ(mApp->mTransStart, 13.0);
    output->advance(std::chrono::milliseconds(12980));
    const Frame stillShown = frame();
    EXPECT_EQ(gMusicPosMs, 12980u);
    EXPECT_EQ(stillShown.window, row28Colour);
    output->advance(std::chrono::milliseconds(20));
    const Frame next = frame();
    EXPECT_EQ(next.window, kSwitchColour);
    EXPECT_EQ(gEffectIndex, 29);
}

} // namespace
} // namespace effects_test
