// Update and draw frame by frame: when a program is taken, when the window shows the scene, the
// switch buffer or nothing, and when the next row comes on screen. Each script is a run of frames
// on a clock the test writes (no music plays, so update leaves gMusicPosMs as it is).
#include "EffectsFixture.h"

#include "assets/BoundedQueue.h"
#include "effects/ClockState.h"
#include "effects/Effect.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace effects_test {
namespace {

// Fixture programs by number; 0 is none.
constexpr int kNone = 0;
constexpr std::array<Rgb, 5> kProgramColours{{kBlack, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}}};

enum class Shows { Nothing, SwitchBuffer, Scene };

struct Step {
    std::uint32_t posMs;
    int push = 0;          // programs pushed to the result queue before the frame, in number order
    Shows shows = Shows::Nothing;
    int index = 0;         // gEffectIndex after the frame
    int current = kNone;   // program in mCurrentProg after the frame
    int waiting = kNone;   // program in mNextProg after the frame
    int rendered = kNone;  // program whose picture the scene buffer holds (none: still black)
    bool queued = false;   // results still unread after the frame
};

struct RowDuration {
    int row;
    float duration;
};

struct Script {
    std::string name;
    std::vector<RowDuration> rows;  // channel set 0 and cue 0 in every row
    std::vector<Step> steps;
};

const Script kScripts[] = {
    {"FirstTakeSwitchesInTheSameFrame",
     {{1, 2.0f}},
     {{.posMs = 5000, .shows = Shows::Nothing, .index = 0},
      {.posMs = 5000, .shows = Shows::Nothing, .index = 0},
      {.posMs = 5000, .push = 1, .shows = Shows::SwitchBuffer, .index = 1, .current = 1},
      // Its scene is first rendered in the next frame; with no successor nothing is shown.
      {.posMs = 5016, .shows = Shows::Nothing, .index = 1, .current = 1, .rendered = 1}}},
    {"LateProgramLeavesTheRowRenderedUnshownThenShownForItsDurationFromTheTake",
     {{1, 2.5f}},
     {{.posMs = 1000, .push = 1, .shows = Shows::SwitchBuffer, .index = 1, .current = 1},
      {.posMs = 1500, .shows = Shows::Nothing, .index = 1, .current = 1, .rendered = 1},
      {.posMs = 3000, .shows = Shows::Nothing, .index = 1, .current = 1, .rendered = 1},
      {.posMs = 4000, .push = 1, .shows = Shows::Scene, .index = 1, .current = 1, .waiting = 2, .rendered = 1},
      {.posMs = 6499, .shows = Shows::Scene, .index = 1, .current = 1, .waiting = 2, .rendered = 1},
      {.posMs = 6500, .shows = Shows::SwitchBuffer, .index = 2, .current = 2, .rendered = 1},
      {.posMs = 6516, .shows = Shows::Nothing, .index = 2, .current = 2, .rendered = 2}}},
    {"AtMostOneTakePerUpdateWhileSeveralResultsWait",
     {{1, 5.0f}, {2, 5.0f}},
     {{.posMs = 0, .push = 3, .shows = Shows::SwitchBuffer, .index = 1, .current = 1, .queued = true},
      {.posMs = 0, .shows = Shows::Scene, .index = 1, .current = 1, .waiting = 2, .rendered = 1, .queued = true},
      {.posMs = 2500, .shows = Shows::Scene, .index = 1, .current = 1, .waiting = 2, .rendered = 1, .queued = true},
      {.posMs = 5000, .shows = Shows::SwitchBuffer, .index = 2, .current = 2, .rendered = 1, .queued = true},
      {.posMs = 5000, .shows = Shows::Scene, .index = 2, .current = 2, .waiting = 3, .rendered = 2}}},
};

void PrintTo(const Script& script, std::ostream* out)
{
    *out << script.name;
}

class SwitchScript : public EffectsTest, public ::testing::WithParamInterface<Script> {};

TEST_P(SwitchScript, EachFrameShowsAndSwitchesAsTheClockSays)
{
    std::vector<fw::gl::GlslProgRef> programs{nullptr};
    for (std::size_t n = 1; n < kProgramColours.size(); ++n)
        programs.push_back(buildProgram(kFlatColourFrag, kProgramColours[n]));
    for (const RowDuration& row : GetParam().rows)
        gEffects[std::size_t(row.row)].set(row.duration, 0.0f, 0, 0);

    std::size_t pushed = 0;
    int number = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(::testing::Message() << "frame " << ++number << " at " << step.posMs << " ms");
        for (int i = 0; i < step.push; ++i)
            queueResult(programs.at(++pushed));
        gMusicPosMs = step.posMs;

        const Frame shown = frame();

        EXPECT_EQ(shown.drawn, step.shows != Shows::Nothing);
        switch (step.shows) {
        case Shows::Nothing: EXPECT_EQ(shown.window, kUntouched); break;
        case Shows::SwitchBuffer: EXPECT_EQ(shown.window, kSwitchColour); break;
        case Shows::Scene: EXPECT_EQ(shown.window, kProgramColours.at(std::size_t(step.rendered))); break;
        }
        EXPECT_EQ(gEffectIndex, step.index);
        EXPECT_EQ(mApp->mCurrentProg, programs.at(std::size_t(step.current)));
        EXPECT_EQ(mApp->mNextProg, programs.at(std::size_t(step.waiting)));
        EXPECT_EQ(bufferPixel(mApp->mFboScene, kWidth / 2, kHeight / 2), kProgramColours.at(std::size_t(step.rendered)));
        EXPECT_EQ(mApp->mResultQueue->hasUnread(), step.queued);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, SwitchScript, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<Script>& info) { return info.param.name; });

// The switch time itself: mTransStart 1.0 and mTransDuration 0, row 1 on screen.
struct ThresholdCase {
    const char* name;
    std::uint32_t posMs;
    bool waiting;  // a program waits in mNextProg
    Shows shows;
    int index;
};

const ThresholdCase kThresholds[] = {
    {"0.999 s presents", 999, true, Shows::Scene, 1},
    {"exactly 1.0 s switches", 1000, true, Shows::SwitchBuffer, 2},
    {"past it switches", 1001, true, Shows::SwitchBuffer, 2},
    {"before it presents with none waiting too", 999, false, Shows::Scene, 1},
    {"reached with none waiting draws nothing and keeps the row", 1000, false, Shows::Nothing, 1},
};

using Threshold = EffectsTest;

TEST_F(Threshold, TheFirstFrameAtOrPastTheSwitchTimeSwitchesWhenAProgramWaits)
{
    const auto onScreen = buildProgram(kFlatColourFrag, kProgramColours[1]);
    const auto next = buildProgram(kFlatColourFrag, kProgramColours[2]);
    for (const ThresholdCase& c : kThresholds) {
        SCOPED_TRACE(c.name);
        paint(mApp->mFboScene, kBlack);
        putOnScreen(1, onScreen, c.waiting ? next : nullptr, 1.0);
        gMusicPosMs = c.posMs;

        const Frame shown = frame();

        EXPECT_EQ(shown.drawn, c.shows != Shows::Nothing);
        EXPECT_EQ(shown.window, c.shows == Shows::Nothing        ? kUntouched
                                : c.shows == Shows::SwitchBuffer ? kSwitchColour
                                                                 : kProgramColours[1]);
        EXPECT_EQ(gEffectIndex, c.index);
        EXPECT_EQ(mApp->mCurrentProg, c.index == 2 ? next : onScreen);
        EXPECT_EQ(mApp->mNextProg, c.waiting && c.index == 1 ? next : nullptr);
        EXPECT_EQ(bufferPixel(mApp->mFboScene, kWidth / 2, kHeight / 2), kProgramColours[1]) << "rendered in every case";
    }
}

// What a take writes, and the title of the same update, which still shows the values before it.
struct TakeCase {
    const char* name;
    bool first;
    std::uint32_t posMs;
    double transStart;  // after the take
    float effectStart;  // after the take; 7 is the value before it
    const char* title;
};

const TakeCase kTakes[] = {
    {"the first take switches at the clock and keeps the local time", true, 5000, 5.0, 7.0f,
     " Time = 5000 TransTime = 0.000000 Concat Time = 0.000000  Effect = 0"},
    {"a later take adds the duration of the row on screen", false, 4000, 6.5, 4.0f,
     " Time = 4000 TransTime = 0.000000 Concat Time = 2.500000  Effect = 1"},
    {"positions from 2^31 on count as unsigned", false, 3000000000u, 3000002.5, 3000000.0f,
     " Time = 3000000000 TransTime = 0.000000 Concat Time = 2.500000  Effect = 1"},
};

using Take = EffectsTest;

TEST_F(Take, SetsTheSwitchTimeAndLocalTimeFromTheRowOnScreen)
{
    const auto onScreen = buildProgram(kFlatColourFrag, kProgramColours[1]);
    const auto taken = buildProgram(kFlatColourFrag, kProgramColours[2]);
    gEffects[1].set(2.5f, 0.0f, 0, 0);
    for (const TakeCase& c : kTakes) {
        SCOPED_TRACE(c.name);
        gFirstEffect = true;
        gEffectIndex = 0;
        mApp->mCurrentProg.reset();
        mApp->mNextProg.reset();
        mApp->mTransStart = 0.0;
        if (!c.first)
            putOnScreen(1, onScreen, nullptr, 0.0);
        gEffectStart = 7.0f;
        gMusicPosMs = c.posMs;
        queueResult(taken);

        fw::app::runFrame(*mApp);

        EXPECT_FALSE(gFirstEffect);
        EXPECT_EQ(mApp->mTransStart, c.transStart);
        EXPECT_EQ(gEffectStart, c.effectStart);
        EXPECT_EQ(c.first ? mApp->mCurrentProg : mApp->mNextProg, taken);
        EXPECT_EQ(mApp->getWindow()->getTitle(), c.title);
    }
}

} // namespace
} // namespace effects_test
