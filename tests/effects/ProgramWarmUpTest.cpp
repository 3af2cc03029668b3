// The waiting program drawn ahead of its take: in the last quarter second before the switch
// and never in the frame of the on-screen program's own first draw, under the next row's channel
// set over the units as they stand, and without a trace in what the frame shows or leaves bound.
#include "EffectsFixture.h"

#include "effects/ClockState.h"
#include "effects/Effect.h"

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
};

TEST_F(ProgramWarmUp, ComesInTheLastQuarterSecondAndNotInTheFirstDrawOfTheRowOnScreen)
{
    onScreen(0, 0);
    struct Step {
        double seconds;
        std::int32_t warmedRow;  // after the frame
    };
    const Step steps[] = {
        {9.80, -1},  // the row's own first draw
        {9.70, -1},  // before the last quarter second
        {9.76, 2},
        {9.80, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.seconds);
        setClock(step.seconds);
        EXPECT_EQ(frame().window, kCurrentColour);
        EXPECT_EQ(mApp->mWarmedRow, step.warmedRow);
        // The corner the waiting program was drawn into holds the row's own picture again.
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
