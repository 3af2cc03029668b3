// Start-up loading with every asset present, on small stand-ins for the images (each of a size
// of its own, see FixtureImageSize.h) and the real FRAG 64, 65 and SVG 112. The loader is made
// to fail so that the requests setup pushes stay in the queue to be read.
#include "tests/assets/SetupFixture.h"

#include "assets/BoundedQueue.h"
#include "audio/SoundHandles.h"
#include "effects/Effect.h"
#include "framework/svg/Doc.h"
#include "tests/assets/ExpectedProgramme.h"
#include "tests/assets/fixture_images/FixtureImageSize.h"
#include "tests/support/ThreadsCannotStart.h"
#include "tests/support/sound/DrivenOutput.h"

#include <cstdio>
#include <set>

namespace {

using tarnvale::test::GlContextFault;

// Reads from whatever texture is bound to GL_TEXTURE_2D, so the caller binds first. The -1 start
// means a query that writes nothing cannot pass for an expected 0.
GLint textureParameter(GLenum name)
{
    GLint value = -1;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}

// Same as textureParameter, but for one mip level of the bound texture. For a level that was never
// made, the width reads 0.
GLint levelParameter(GLint level, GLenum name)
{
    GLint value = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, name, &value);
    return value;
}

TEST_F(SetupTest, AStartWithoutFailureQueuesOneRequestPerRowInRowOrder)
{
    // With MakeCurrent the loader thread ends before its first turn, so every request setup pushed
    // is still in the queue.
    runSetup(GlContextFault::MakeCurrent);
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_FALSE(mApp->isQuitRequested());
    EXPECT_TRUE(gSystem) << "the sound system is made";
    EXPECT_NE(snd::testing::DrivenOutput::current(), nullptr) << "and initialised: its output is open";
    expectScheduleRequestsQueued();
}

TEST_F(SetupTest, ALoaderThreadThatCannotStartIsReportedAndSetupGoesOn)
{
    {
        // The guard lives only inside the braces. Threads cannot start during setup, and they can
        // again before the checks run.
        const tarnvale::test::ThreadsCannotStart noThreads;
        mApp->setup();
    }
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Failed to create the loader thread and context."});
    EXPECT_TRUE(mApp->isQuitRequested());
    EXPECT_FALSE(mApp->mLoaderThread);
    // The context made for the loader must be deleted even though its thread never started.
    EXPECT_EQ(tarnvale::test::contextsNotDeleted(), 0) << "the loader's context is deleted";
    EXPECT_TRUE(mApp->mSvgDoc) << "the common assets load all the same";
    expectScheduleRequestsQueued();
}

TEST_F(SetupTest, EverySlotHoldsATextureOfItsOwnFromItsImage)
{
    runSetup(GlContextFault::MakeCurrent);
    std::set<GLuint> names;
    for (std::size_t slot = 0; slot < expected::kSlotImages.size(); ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const auto& texture = mApp->mTextures[slot];
        ASSERT_TRUE(texture);
        // ASSERT_TRUE above stops this slot before a null texture is dereferenced.
        EXPECT_TRUE(glIsTexture(texture->getId()));
        names.insert(texture->getId());
        // The stand-in of each id has a size of its own: the size names the image.
        const FixtureImageSize size = fixtureImageSize(expected::kSlotImages[slot]);
        glBindTexture(GL_TEXTURE_2D, texture->getId());
        EXPECT_EQ(levelParameter(0, GL_TEXTURE_WIDTH), size.width);
        EXPECT_EQ(levelParameter(0, GL_TEXTURE_HEIGHT), size.height);
    }
    // The set holds one entry per distinct GL name. An image used in two slots must still give two
    // textures, as the pairs compared below show.
    EXPECT_EQ(names.size(), 42u) << "131 and 145 each give two separate textures";
    EXPECT_NE(mApp->mTextures[3]->getId(), mApp->mTextures[16]->getId());
    EXPECT_NE(mApp->mTextures[4]->getId(), mApp->mTextures[18]->getId());
    ASSERT_TRUE(mApp->mPassThroughProg);
    EXPECT_TRUE(glIsProgram(mApp->mPassThroughProg->getHandle()));
    ASSERT_TRUE(mApp->mSvgDoc);
    // A size of 700 by 393 identifies which SVG became the document.
    EXPECT_EQ(mApp->mSvgDoc->getWidth(), 700.0f) << "the first document is SVG 112";
    EXPECT_EQ(mApp->mSvgDoc->getHeight(), 393.0f);
}

// PNG with and without alpha and JPEG alike. OpenGL may keep the unsized GL_RGBA as the sized
// format it chose (Mesa reports GL_RGBA8), so both count as RGBA; GL_RGB/GL_RGB8, what an RGB
// picture gets by default, do not.
TEST_F(SetupTest, EveryTextureRepeatsFiltersLinearlyHasNoMipmapsAndHoldsRgba)
{
    runSetup(GlContextFault::MakeCurrent);
    for (std::size_t slot = 0; slot < expected::kSlotImages.size(); ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot) + ", IMAGE " + std::to_string(expected::kSlotImages[slot]));
        const auto& texture = mApp->mTextures[slot];
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->getTarget(), GLenum(GL_TEXTURE_2D));
        glBindTexture(GL_TEXTURE_2D, texture->getId());
        EXPECT_EQ(textureParameter(GL_TEXTURE_WRAP_S), GL_REPEAT);
        EXPECT_EQ(textureParameter(GL_TEXTURE_WRAP_T), GL_REPEAT);
        EXPECT_EQ(textureParameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
        EXPECT_EQ(textureParameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
        // A max level of 0 and a level-1 width of 0 together show that only level 0 exists and
        // only level 0 is sampled.
        EXPECT_EQ(textureParameter(GL_TEXTURE_MAX_LEVEL), 0) << "only level 0 is sampled";
        EXPECT_EQ(levelParameter(1, GL_TEXTURE_WIDTH), 0) << "no mipmap level was made";
        const GLint internal = levelParameter(0, GL_TEXTURE_INTERNAL_FORMAT);
        EXPECT_TRUE(internal == GL_RGBA || internal == GL_RGBA8) << "internal format 0x" << std::hex << internal;
    }
    // Unbound so that the last slot's texture is not left bound for TearDown.
    glBindTexture(GL_TEXTURE_2D, 0);
}

TEST_F(SetupTest, FillsTheScheduleWithTheRunningTotalRestartedAfterRows1And26)
{
    runSetup(GlContextFault::MakeCurrent);
    expectScheduleFilled();
    // A total carried on from row 1 would give 29 here instead of row 2's own 9.
    EXPECT_EQ(gEffects[2].concatTime, 9.0f) << "not 29: the total restarts after row 1";
    EXPECT_EQ(gEffects[27].concatTime, 0.0f) << "the total restarts after row 26";
    EXPECT_EQ(gEffects[28].concatTime, 13.0f);
    // Exact float equality holds because the float sum rounds to 55.3f. The print below shows that
    // this float is not exactly 55.3.
    EXPECT_EQ(gEffects[11].concatTime, 55.3f) << "the single-precision sum lands on the float nearest 55.3";
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.6f", double(gEffects[11].concatTime));
    EXPECT_STREQ(shown, "55.299999");
    // The last row's concatTime and the global total must agree at 365.5. gConcatTotal holds the
    // final running sum.
    EXPECT_EQ(gEffects[53].concatTime, 365.5f);
    EXPECT_EQ(gConcatTotal, 365.5f);
}

TEST_F(SetupTest, LastTheSvgRevealAndThePrimerGetContextsOfTheirOwnThatShutdownEnds)
{
    runSetup(GlContextFault::MakeCurrent);  // the loader and the primer delete theirs as they end
    // The loader and the primer delete their contexts as they end, so only the reveal's context
    // remains until shutdown.
    EXPECT_EQ(tarnvale::test::contextsNotDeleted(), 1) << "the reveal's context";
    EXPECT_EQ(SDL_GL_GetCurrentContext(), mGl.context()) << "the main context stays current";
    EXPECT_TRUE(boxTexts().empty()) << "a worker that cannot make it current is not reported";
    mApp->shutdown();
    EXPECT_EQ(tarnvale::test::contextsNotDeleted(), 0);
}

TEST_F(SetupTest, ALoaderThatCannotBeMadeIsReportedAndSetupGoesOn)
{
    // With GetDC the loader is never made. Setup still loads all 42 slots, the program and the
    // document, and still fills and queues the whole schedule.
    runSetup(GlContextFault::GetDC);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Failed to create the loader thread and context."});
    EXPECT_TRUE(mApp->isQuitRequested());
    EXPECT_FALSE(mApp->mLoaderThread);
    EXPECT_TRUE(gSystem);
    expectSlotsSetBefore(42);
    EXPECT_TRUE(mApp->mPassThroughProg);
    EXPECT_TRUE(mApp->mSvgDoc);
    expectScheduleFilled();
    expectScheduleRequestsQueued();
}

} // namespace
