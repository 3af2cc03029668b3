// The SVG reveal as the per-frame update drives it, frame by frame: a step in every frame whose
// elapsed-frame count leaves 1 when divided by 3 while an SVG row is on screen, whenever that row
// came on; no step and nothing after the clock without a document; the documents that the take
// loads for channel sets 40 to 42 (read ahead in the last second before the switch), and the
// reveal carried on by sets 43 to 46; no raster for any other row; and unit 1 left as it was until
// the first step of an SVG row.
#include "EffectsFixture.h"

#include "effects/ClockState.h"
#include "effects/Effect.h"
#include "effects/SvgReveal.h"
#include "framework/app/Resources.h"
#include "framework/svg/Doc.h"
#include "framework/svg/Renderer.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace effects_test {
namespace {

constexpr int kSvgRow = 3;  // channel set 41 in the schedule
constexpr double kFarAway = 1e9;  // a switch time the clock never reaches

// Where a reveal step from `count` leaves the counter, worked out by a walk that draws nothing.
float countAfterStep(const fw::svg::Doc& doc, float count)
{
    struct Walk : fw::svg::Renderer {
        void pushTransform(const fw::svg::Matrix&) override {}
        void popTransform() override {}
        void pushLayer() override {}
        void popLayer(float) override {}
        void drawPath(const fw::svg::Path&, const fw::svg::Style&) override {}
    } walk;
    float out = count;
    walk.setVisitor(SlowFillVisitor{0, count, &out, 1.0f, 0});
    doc.render(walk);
    return out;
}

// A document as the take loads it, to compare with.
fw::svg::DocRef resourceDoc(int id) { return fw::svg::Doc::create(fw::app::loadResource(id, "SVG"), {}); }

bool sameDrawing(const fw::svg::Doc& a, const fw::svg::Doc& b)
{
    return a.getWidth() == b.getWidth() && a.getHeight() == b.getHeight() &&
           a.getChildren().size() == b.getChildren().size() && a.getBounds().x2 == b.getBounds().x2 &&
           a.getBounds().y2 == b.getBounds().y2;
}

class SvgSteps : public EffectsTest {
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        fillSchedule();
        mProgram = buildProgram(kFlatColourFrag, {10, 20, 30});
    }

    // Row `row` on screen with a program waiting far off, so frames neither take nor switch.
    void show(int row) { putOnScreen(row, mProgram, mProgram, kFarAway); }

    fw::gl::GlslProgRef mProgram;
};

struct PhaseCase {
    int framesBefore;  // frames of a non-SVG row before the SVG row comes on screen
    std::vector<int> stepFrames;  // elapsed-frame counts of the frames that step, up to frame 12
};

const PhaseCase kPhases[] = {
    {0, {1, 4, 7, 10}},
    {1, {1, 4, 7, 10}},
    {2, {4, 7, 10}},
    {5, {7, 10}},
};

TEST_F(SvgSteps, StepInEveryFrameWhoseCountLeavesOneWhateverTheRowsStart)
{
    for (const PhaseCase& c : kPhases) {
        SCOPED_TRACE("SVG row from frame " + std::to_string(c.framesBefore));
        EffectsTest::TearDown();
        EffectsTest::SetUp();
        fillSchedule();
        show(0);
        for (int k = 0; k < c.framesBefore; ++k)
            frame();
        show(kSvgRow);
        std::vector<int> stepped;
        for (int k = c.framesBefore; k <= 12; ++k) {
            ASSERT_EQ(int(mApp->getElapsedFrames()), k);
            const float before = gSvgRevealCount;
            frame();
            if (gSvgRevealCount != before) {
                EXPECT_EQ(gSvgRevealCount, countAfterStep(*mApp->mSvgDoc, before)) << "frame " << k;
                stepped.push_back(k);
            }
        }
        EXPECT_EQ(stepped, c.stepFrames);
    }
}

TEST_F(SvgSteps, WithoutADocumentAnSvgRowStopsUpdateAfterTheClock)
{
    struct Case {
        const char* name;
        bool document;
    };
    for (const Case c : {Case{"with a document", true}, Case{"without one", false}}) {
        SCOPED_TRACE(c.name);
        EffectsTest::TearDown();
        EffectsTest::SetUp();
        fillSchedule();
        if (!c.document)
            mApp->mSvgDoc.reset();
        putOnScreen(kSvgRow, mProgram, nullptr, kFarAway);
        queueResult(buildProgram(kFlatColourFrag));
        SDL_SetWindowTitle(mGl.window(), "untouched");
        for (int k = 0; k < 3; ++k)  // frame 1 is a step frame
            frame();
        EXPECT_EQ(static_cast<bool>(mApp->mNextProg), c.document) << "the take";
        EXPECT_EQ(std::string(SDL_GetWindowTitle(mGl.window())) != "untouched", c.document) << "the title";
        EXPECT_EQ(static_cast<bool>(gSvgTexture), c.document) << "the raster";
    }
}

struct LoadCase {
    std::int32_t channelSet;
    int loads;  // SVG resource the take loads, 0 for none
};

const LoadCase kLoads[] = {{40, 112}, {41, 113}, {42, 114}, {43, 0}, {44, 0}, {45, 0}, {46, 0}, {39, 0}, {12, 0}};

TEST_F(SvgSteps, TheTakeLoadsTheDocumentOfItsRowsSetAndStartsItsReveal)
{
    const auto shuttle = resourceDoc(113);
    for (const LoadCase& c : kLoads) {
        SCOPED_TRACE("channel set " + std::to_string(c.channelSet));
        gEffects[kSvgRow].set(4.0f, 0.0f, c.channelSet, 0);
        putOnScreen(kSvgRow, mProgram, nullptr, 0.0);
        while (mApp->getElapsedFrames() % 3 != 0)  // the take alone, without a step before it
            frame();
        // Another document than the one a set would load, part-way revealed.
        mApp->mSvgDoc = shuttle;
        gSvgRevealCount = 7;
        queueResult(buildProgram(kFlatColourFrag));
        frame();
        ASSERT_TRUE(mApp->mNextProg) << "no take";
        if (c.loads) {
            ASSERT_TRUE(mApp->mSvgDoc);
            EXPECT_NE(mApp->mSvgDoc, shuttle);
            EXPECT_TRUE(sameDrawing(*mApp->mSvgDoc, *resourceDoc(c.loads))) << "SVG " << c.loads;
            EXPECT_EQ(gSvgRevealCount, 0.0f);
        } else {
            EXPECT_EQ(mApp->mSvgDoc, shuttle);
            EXPECT_EQ(gSvgRevealCount, 7.0f);
        }
        mApp->mNextProg.reset();
    }
}

// In the last second before the switch the next row's document is read, while the row on screen
// keeps its own; the take then shows that very document from count 0.
TEST_F(SvgSteps, TheNextRowsDocumentIsReadInTheLastSecondAndTakenWithTheRow)
{
    const auto shuttle = resourceDoc(113);
    for (const LoadCase& c : kLoads) {
        SCOPED_TRACE("next channel set " + std::to_string(c.channelSet));
        gEffects[kSvgRow].set(4.0f, 0.0f, c.channelSet, 0);
        putOnScreen(kSvgRow - 1, mProgram, buildProgram(kFlatColourFrag), 10.0);
        mApp->mSvgDoc = shuttle;
        gSvgRevealCount = 7;

        gMusicPosMs = 8990;
        frame();
        EXPECT_FALSE(mApp->mSvgDocAhead) << "more than a second before the switch";
        gMusicPosMs = 9010;
        frame();
        EXPECT_EQ(mApp->mSvgDoc, shuttle) << "the row on screen keeps its document";
        EXPECT_EQ(gSvgRevealCount, 7.0f);
        const fw::svg::DocRef ahead = mApp->mSvgDocAhead;
        EXPECT_EQ(static_cast<bool>(ahead), c.loads != 0);
        if (ahead) {
            EXPECT_TRUE(sameDrawing(*ahead, *resourceDoc(c.loads))) << "SVG " << c.loads;
            frame();
            EXPECT_EQ(mApp->mSvgDocAhead, ahead) << "read once";
        }

        gMusicPosMs = 10000;
        frame();  // the switch
        ASSERT_EQ(gEffectIndex, kSvgRow);
        queueResult(buildProgram(kFlatColourFrag));
        frame();  // the take
        ASSERT_TRUE(mApp->mNextProg) << "no take";
        EXPECT_FALSE(mApp->mSvgDocAhead);
        if (ahead) {
            EXPECT_EQ(mApp->mSvgDoc, ahead);
            EXPECT_EQ(gSvgRevealCount, 0.0f);
        } else if (c.loads == 0) {
            EXPECT_EQ(mApp->mSvgDoc, shuttle);
        }
        mApp->mNextProg.reset();
    }
}

// While the row on screen still reveals, its steps come first: the next document is read once
// that row's drawing is complete.
TEST_F(SvgSteps, TheNextRowsDocumentWaitsForTheRevealOnScreenToComplete)
{
    const auto shuttle = resourceDoc(113);
    gEffects[kSvgRow - 1].set(4.0f, 0.0f, 43, 0);
    gEffects[kSvgRow].set(4.0f, 0.0f, 42, 0);
    putOnScreen(kSvgRow - 1, mProgram, buildProgram(kFlatColourFrag), 10.0);
    mApp->mSvgDoc = shuttle;
    gSvgRevealCount = 7;
    gMusicPosMs = 9500;
    for (int k = 0; k < 6; ++k)  // two steps
        frame();
    EXPECT_GT(gSvgRevealCount, 7.0f) << "the reveal on screen went on";
    EXPECT_FALSE(mApp->mSvgDocAhead);

    gSvgRevealCount = 1e6f;  // the next step draws the whole drawing
    for (int k = 0; k < 3; ++k)
        frame();
    EXPECT_EQ(mApp->mSvgDoc, shuttle);
    ASSERT_TRUE(mApp->mSvgDocAhead);
    EXPECT_TRUE(sameDrawing(*mApp->mSvgDocAhead, *resourceDoc(114)));
}

TEST_F(SvgSteps, SetsFortyThreeToFortySixCarryTheRevealOnWhereItStopped)
{
    const auto shuttle = resourceDoc(113);
    for (const std::int32_t set : {43, 44, 45, 46}) {
        SCOPED_TRACE("channel set " + std::to_string(set));
        mApp->mSvgDoc = shuttle;
        gSvgRevealCount = 7;
        gEffects[kSvgRow].set(4.0f, 0.0f, set, 0);
        show(kSvgRow);
        while (mApp->getElapsedFrames() % 3 != 1)
            frame();
        frame();
        EXPECT_EQ(mApp->mSvgDoc, shuttle);
        EXPECT_EQ(gSvgRevealCount, countAfterStep(*shuttle, 7));
        EXPECT_GT(gSvgRevealCount, 7.0f);
    }
}

TEST_F(SvgSteps, OtherRowsNeverRasterise)
{
    for (const std::int32_t set : {0, 12, 29, 40, -41}) {
        SCOPED_TRACE("channel set " + std::to_string(set));
        gEffects[kSvgRow].set(4.0f, 0.0f, set, 0);
        show(kSvgRow);
        for (int k = 0; k < 6; ++k)  // two step frames among them
            frame();
        EXPECT_FALSE(gSvgTexture);
        EXPECT_EQ(gSvgRevealCount, 0.0f);
    }
}

TEST_F(SvgSteps, UnitOneKeepsThePreviousRowsTextureUntilTheFirstStep)
{
    show(0);  // set 0 binds slot 1 to unit 1
    frame();
    frame();
    const GLuint previous = mApp->mTextures[1]->getId();
    ASSERT_EQ(boundTexture(1), previous);
    show(kSvgRow);
    for (int k = 2; k <= 3; ++k) {
        frame();
        EXPECT_EQ(boundTexture(1), previous) << "frame " << k;
    }
    frame();  // elapsed count 4: the first step
    ASSERT_TRUE(gSvgTexture);
    EXPECT_EQ(boundTexture(1), gSvgTexture->getId());
}

} // namespace
} // namespace effects_test
