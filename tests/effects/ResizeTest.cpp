// The two window-sized frame buffers: rebuilt at each new size, and drawn upright into the window.
#include "EffectsFixture.h"

#include "effects/ClockState.h"
#include "framework/gl/Draw.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace effects_test {
namespace {

using Resize = EffectsTest;

TEST_F(Resize, ANewSizeRebuildsBothBuffersAndTheNextFramePresentsAtIt)
{
    constexpr int width = 96, height = 54;
    SDL_SetWindowSize(mGl.window(), width, height);
    ASSERT_EQ(mApp->getWindowSize(), (fw::Vec2i{width, height}));
    // The run loop swaps after every drawn frame; the swap is where Mesa takes the window's new size.
    SDL_GL_SwapWindow(mGl.window());
    fw::gl::setMatricesWindow(width, height);  // as the framework does before it calls resize
    mApp->resize();

    for (const fw::gl::Fbo* buffer : {&mApp->mFboScene, &mApp->mFboSwitch}) {
        EXPECT_EQ(buffer->getWidth(), width);
        EXPECT_EQ(buffer->getHeight(), height);
        ASSERT_TRUE(buffer->getTexture(0));
        EXPECT_EQ(buffer->getTexture(0)->getWidth(), width);
        EXPECT_EQ(buffer->getTexture(0)->getHeight(), height);
        EXPECT_TRUE(buffer->getTexture(0)->isFlipped());
    }

    // Upper half red, lower half its complement, presented at the new size.
    const Rgb red{255, 0, 0}, cyan{0, 255, 255};
    putOnScreen(1, buildProgram(kUprightFrag, red), buildProgram(kFlatColourFrag, kBlack), 10.0);
    gMusicPosMs = 5000;
    EXPECT_TRUE(frame().drawn);
    EXPECT_EQ(bufferPixel(mApp->mFboScene, width - 1, height - 1), red);
    EXPECT_EQ(bufferPixel(mApp->mFboScene, 0, 0), cyan);
    // glReadPixels counts rows from the bottom: row height - 1 is the window's top edge.
    EXPECT_EQ(windowPixel(width - 1, height - 1), red);
    EXPECT_EQ(windowPixel(0, 0), cyan);
}

// The window is drawn once ahead of the first frame, which covers that corner before any swap;
// the rest of the window and its viewport stay as they were.
TEST_F(Resize, DrawsTheNewSwitchBufferIntoOneCornerOfTheWindowOnly)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(float(kUntouched.r) / 255.0f, float(kUntouched.g) / 255.0f, float(kUntouched.b) / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    GLint before[4] = {};
    glGetIntegerv(GL_VIEWPORT, before);

    mApp->resize();

    EXPECT_EQ(windowPixel(0, 0), kBlack);  // a new buffer is cleared to black
    for (const auto& [x, y] : {std::pair{4, 0}, {0, 4}, {kWidth / 2, kHeight / 2}, {kWidth - 1, kHeight - 1}})
        EXPECT_EQ(windowPixel(x, y), kUntouched) << x << ", " << y;
    GLint after[4] = {};
    glGetIntegerv(GL_VIEWPORT, after);
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)));
}

TEST_F(Resize, BeforeTheFirstResizeAFrameDrawsNothing)
{
    mApp->mFboScene = {};
    mApp->mFboSwitch = {};
    const Frame shown = frame();
    EXPECT_FALSE(shown.drawn);
    EXPECT_EQ(shown.window, kUntouched);
}

} // namespace
} // namespace effects_test
