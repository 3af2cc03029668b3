// The waiting program drawn ahead of its take: after a frame's swap in the last quarter second
// before the switch (the very first program after the frame of its take), under the next row's
// channel set over the units as they stand, and without a trace in what a frame shows or leaves
// bound. Long before, the programs delivered so far, each drawn ahead once.
#include "EffectsFixture.h"

#include "effects/ClockState.h"
#include "effects/Effect.h"
#include "platform/GlContext.h"

#include <array>
#include <cstdint>
#include <vector>

namespace effects_test {
namespace {

constexpr Rgb kCurrentColour{255, 0, 0};
constexpr double kSwitchSeconds = 10.0;

class ProgramWarmUp : public EffectsTest {
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        for (int slot = 0; slot < ZuzudiZezOri::kTextureSlots; ++slot)
            fillSlot(slot, slotColour(slot));
    }

    static Rgb slotColour(int slot) { return {10 + 5 * slot, 200 - 4 * slot, 40 + 3 * slot}; }

    void fillSlot(int slot, const Rgb& colour) const
    {
        const int width = slotWidth(slot), height = slotHeight(slot);
        std::vector<GLubyte> texels;
        for (int i = 0; i < width * height; ++i)
            texels.insert(texels.end(), {GLubyte(colour.r), GLubyte(colour.g), GLubyte(colour.b), 255});
        glBindTexture(GL_TEXTURE_2D, mApp->mTextures[std::size_t(slot)]->getId());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        glBindTexture(GL_TEXTURE_2D, 0);
    }

    // Row 1 on screen in `currentSet`, row 2's program waiting, the switch at kSwitchSeconds.
    void onScreen(std::int32_t currentSet, std::int32_t nextSet)
    {
        gEffects[1].channelSet = currentSet;
        gEffects[2].channelSet = nextSet;
        putOnScreen(1, buildProgram(kFlatColourFrag, kCurrentColour), buildProgram(kChannelOneFrag), kSwitchSeconds);
    }

    static void setClock(double seconds) { gMusicPosMs = std::uint32_t(seconds * 1000.0 + 0.5); }

    // Runs a frame at this clock, which shows the row on screen, and returns how many programs
    // the primer has drawn once it is idle.
    int primedAfterFrameAt(double seconds)
    {
        setClock(seconds);
        EXPECT_EQ(frame().window, kCurrentColour);
        mApp->mPrimer.waitUntilIdle();
        return mApp->mPrimer.primedCount();
    }
};

// The scene corner the waiting program is drawn into shows it only between a frame's swap and
// the next scene draw; the window never does.
TEST_F(ProgramWarmUp, ComesAfterTheSwapInTheLastQuarterSecond)
{
    onScreen(25, 26);
    const Rgb waitingColour = slotColour(6);  // slot 6 on unit 1 under set 26
    struct Step {
        double seconds;
        std::int32_t warmedRow;  // after the frame
        Rgb corner;              // of the scene buffer after the frame
    };
    const Step steps[] = {
        {9.70, -1, kCurrentColour},  // before the last quarter second
        {9.76, 2, waitingColour},
        {9.80, 2, kCurrentColour},   // drawn ahead once
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.seconds);
        setClock(step.seconds);
        EXPECT_EQ(frame().window, kCurrentColour);
        EXPECT_EQ(mApp->mWarmedRow, step.warmedRow);
        EXPECT_EQ(bufferPixel(mApp->mFboScene, 0, 0), step.corner);
    }
}

// The first program is taken and switched to in one frame, with no row before it: it is drawn
// ahead after that frame, under its own row's set, before its first scene draw.
TEST_F(ProgramWarmUp, TheFirstProgramAfterTheFrameOfItsTake)
{
    fillSchedule();
    queueResult(buildProgram(kChannelOneFrag));
    setClock(0.0);
    EXPECT_EQ(frame().window, kSwitchColour);
    EXPECT_EQ(gEffectIndex, 1);
    EXPECT_EQ(mApp->mWarmedRow, 1);
    EXPECT_EQ(bufferPixel(mApp->mFboScene, 0, 0), slotColour(6));  // set 26 puts slot 6 on unit 1
    setClock(0.02);
    frame();  // the first scene draw; with no successor waiting, the window is left alone
    EXPECT_EQ(bufferPixel(mApp->mFboScene, kWidth / 2, kHeight / 2), slotColour(6));
    EXPECT_EQ(mApp->mWarmedRow, 1);
}

// With the primer running, the waiting program is drawn in the primer's context a tenth of a
// second before the draw ahead here, with its samplers on the units the draws here use.
TEST_F(ProgramWarmUp, PrimedATenthOfASecondBeforeTheDrawAhead)
{
    ASSERT_TRUE(mApp->mPrimer.start(platform::getDC(mGl.window())));
    onScreen(25, 26);
    const GLuint waiting = mApp->mNextProg->getHandle();
    struct Step {
        double seconds;
        int primed;              // programs the primer has drawn, after the frame
        std::int32_t warmedRow;  // after the frame
    };
    const Step steps[] = {
        {9.60, 0, -1},  // before the primer's tenth of a second
        {9.66, 1, -1},  // primed, not drawn ahead yet
        {9.70, 1, -1},
        {9.76, 1, 2},   // drawn ahead here in the last quarter second
        {9.80, 1, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.seconds);
        EXPECT_EQ(primedAfterFrameAt(step.seconds), step.primed);
        EXPECT_EQ(mApp->mWarmedRow, step.warmedRow);
        if (step.primed == 1 && step.warmedRow == -1) {
            GLint sampler = -1;  // 0 until a draw points it at its unit
            glGetUniformiv(waiting, glGetUniformLocation(waiting, "iChannel1"), &sampler);
            EXPECT_EQ(sampler, 1) << "the only sampler the program uses";
        }
    }
}

// Long before the switch, the waiting program and those the loader has delivered behind it are
// each handed to the primer at one frame and drawn ahead here at the next, in row order, under
// their own rows' sets; the warm-up before the switch is left to do its own.
TEST_F(ProgramWarmUp, DeliveredProgramsArePrimedThenDrawnAheadOneAFrameLongBeforeTheirSwitches)
{
    ASSERT_TRUE(mApp->mPrimer.start(platform::getDC(mGl.window())));
    onScreen(25, 26);  // row 2 draws slot 6
    gEffects[3].channelSet = 19;  // slot 26 on unit 1
    gEffects[4].channelSet = 25;  // slot 17
    queueResult(buildProgram(kChannelOneFrag));
    queueResult(buildProgram(kChannelOneFrag));
    struct Step {
        double seconds;
        int primed;              // programs the primer has drawn, after the frame
        std::int32_t earlyRow;   // the next row to draw ahead early, after the frame
        Rgb corner;              // of the scene buffer after the frame
    };
    const Step steps[] = {
        {1.00, 1, -1, kCurrentColour},
        {1.02, 1, 3, slotColour(6)},
        {1.04, 2, 3, kCurrentColour},
        {1.06, 2, 4, slotColour(26)},
        {1.08, 3, 4, kCurrentColour},
        {1.10, 3, 5, slotColour(17)},
        {1.12, 3, 5, kCurrentColour},  // no more delivered
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.seconds);
        EXPECT_EQ(primedAfterFrameAt(step.seconds), step.primed);
        EXPECT_EQ(mApp->mEarlyRow, step.earlyRow);
        EXPECT_EQ(bufferPixel(mApp->mFboScene, 0, 0), step.corner);
        EXPECT_EQ(mApp->mWarmedRow, -1);
    }

    // One delivered within a second of the switch's own warm-up waits; the primer stays free for
    // the waiting program.
    queueResult(buildProgram(kChannelOneFrag));
    EXPECT_EQ(primedAfterFrameAt(8.70), 3);
    EXPECT_EQ(mApp->mEarlyRow, 5);
    EXPECT_EQ(primedAfterFrameAt(9.66), 4);
}

// Without the primer a first run's build here could take half a second: nothing is drawn early.
TEST_F(ProgramWarmUp, NoEarlyDrawWithoutThePrimer)
{
    onScreen(25, 26);
    queueResult(buildProgram(kChannelOneFrag));
    for (const double seconds : {1.00, 1.02, 1.04}) {
        setClock(seconds);
        frame();
        EXPECT_EQ(mApp->mEarlyRow, -1);
        EXPECT_EQ(bufferPixel(mApp->mFboScene, 0, 0), kCurrentColour);
    }
}

TEST_F(ProgramWarmUp, NotWithoutAWaitingProgram)
{
    onScreen(0, 0);
    mApp->mNextProg.reset();
    setClock(9.9);
    frame();
    frame();
    EXPECT_EQ(mApp->mWarmedRow, -1);
}

// Unit 1 as the waiting program sees it: slot 17 is where the row on screen (set 25) leaves it,
// slot 6 where the next row's set binds it (set 26); set 3 leaves it alone.
TEST_F(ProgramWarmUp, DrawsUnderTheNextRowsSetOverTheUnitsAsTheyStandAndPutsThemBack)
{
    struct Case {
        std::int32_t currentSet, nextSet;
        int slotOnUnitOne;
    };
    const Case cases[] = {{25, 26, 6}, {25, 3, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sets " << c.currentSet << " then " << c.nextSet);
        onScreen(c.currentSet, c.nextSet);
        mApp->mWarmedRow = -1;
        setClock(5.0);
        frame();
        std::array<GLuint, 8> before{};
        for (int unit = 0; unit < 8; ++unit)
            before[std::size_t(unit)] = boundTexture(unit);

        setClock(9.9);
        mApp->warmUpNextProgram();
        EXPECT_EQ(mApp->mWarmedRow, 2);
        EXPECT_EQ(bufferPixel(mApp->mFboScene, 0, 0), slotColour(c.slotOnUnitOne));
        for (int unit = 0; unit < 8; ++unit)
            EXPECT_EQ(boundTexture(unit), before[std::size_t(unit)]) << "unit " << unit;
    }
}

} // namespace
} // namespace effects_test
