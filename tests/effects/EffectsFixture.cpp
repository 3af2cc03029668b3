/*
 * Builds the application object on the fixture's GL context with every program global reset, then
 * offers helpers that stand in for the loader, the schedule setup and the run loop. SetUp resets
 * the globals before creating the app, fills the texture slots, loads the first SVG and starts the
 * reveal uploads; only then does resize build the frame buffers that paint and bufferPixel use.
 * frame() runs one frame and reads the window between runFrame and afterFrame. TearDown shuts the
 * app down before resetting the globals again, so no state is carried into the next test.
 */
#include "EffectsFixture.h"

#include "assets/BoundedQueue.h"
#include "assets/ResourceIds.h"
#include "audio/SoundSystemLifetime.h"
#include "audio/SoundHandles.h"
#include "effects/ClockState.h"
#include "effects/Effect.h"
#include "effects/Schedule.h"
#include "effects/SvgReveal.h"
#include "framework/app/AppBasic.h"
#include "framework/app/Resources.h"
#include "framework/svg/Doc.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace effects_test {

// Each channel may differ by up to 2, so 128 against 130 counts as equal but 128 against 131 does
// not.
bool operator==(const Rgb& a, const Rgb& b)
{
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

std::ostream& operator<<(std::ostream& out, const Rgb& colour)
{
    return out << "rgb(" << colour.r << ", " << colour.g << ", " << colour.b << ")";
}

// Called both before and after each test, so a test starts from the same globals whatever the
// previous one left behind.
void resetProgramGlobals()
{
    gEffects = {};
    resetEffectClock();
    gMusicPosMs = 0;
    gEffectIndex = 0;
    gEffectStart = 0.0f;
    gFirstEffect = true;
    gSvgRevealCount = 0.0f;
    gSvgTexture.reset();
    gSystem = {};
    gMusicChannel = {};
    gSfxChannel = {};
    gSound = {};
}

// Globals are reset before the app exists so that its construction sees start values.
void EffectsTest::SetUp()
{
    resetProgramGlobals();
    mApp = std::make_unique<ZuzudiZezOri>();
    mApp->attachWindow(std::make_shared<fw::app::Window>(mGl.window()));
    mApp->mRequestQueue = new BoundedQueue;
    mApp->mResultQueue = new BoundedQueue;
    startSoundSystem();
    // Slot sizes come from slotWidth and slotHeight, so slot 0 is 2x3 and slot 1 is 3x5; no two
    // slots share a size.
    for (int slot = 0; slot < ZuzudiZezOri::kTextureSlots; ++slot)
        mApp->mTextures[std::size_t(slot)] =
            fw::gl::Texture::create(slotWidth(slot), slotHeight(slot), GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
    mApp->mSvgDoc = fw::svg::Doc::create(fw::app::loadResource(kFirstSvg, "SVG"), {});
    // As setup ends: the reveal's pictures loaded ahead in a context of their own.
    ASSERT_TRUE(startSvgRevealUploads(mGl.window()));
    // resize builds the frame buffers, so the switch buffer exists only from here on and must be
    // painted after this call.
    mApp->resize();
    // The switch buffer is never drawn into, so a colour of its own tells a switch frame apart.
    paint(mApp->mFboSwitch, kSwitchColour);
}

void EffectsTest::TearDown()
{
    // The app is shut down while the GL context and sound handles still exist; the globals are
    // reset only afterwards.
    mApp->shutdown();
    mApp.reset();
    resetProgramGlobals();
}

fw::gl::GlslProgRef EffectsTest::buildProgram(int sceneFrag, const Rgb& colour)
{
    const auto text = [](int id) { return fw::loadString(fw::app::loadResource(id, "FRAG")); };
    // Like the loader, the scene source follows the uniform header in one fragment shader, and the
    // common vertex shader is linked with it.
    auto program = fw::gl::GlslProg::create(text(kVertexShaderFrag), text(kUniformHeaderFrag) + text(sceneFrag));
    GLint linked = GL_FALSE;
    glGetProgramiv(program->getHandle(), GL_LINK_STATUS, &linked);
    // EXPECT rather than ASSERT: a failed link is reported but the program is still returned.
    EXPECT_EQ(linked, GL_TRUE) << "fixture FRAG " << sceneFrag;
    const GLint location = glGetUniformLocation(program->getHandle(), "uColour");
    // The location is -1 when the scene shader has no active uColour, and then nothing is set;
    // colours map 0..255 to 0..1, so 255 becomes 1.0.
    if (location >= 0) {
        program->bind();
        glUniform3f(location, float(colour.r) / 255.0f, float(colour.g) / 255.0f, float(colour.b) / 255.0f);
        fw::gl::GlslProg::unbind();
    }
    return program;
}

void EffectsTest::queueResult(const fw::gl::GlslProgRef& program)
{
    // The job carries the flat-colour FRAG id, but its program is replaced by the one passed in.
    ShaderJob job(kFlatColourFrag);
    job.program = program;
    // A full queue makes push answer false and ends the test here.
    ASSERT_TRUE(mApp->mResultQueue->push(job));
}

void EffectsTest::fillSchedule()
{
    // Row r reads kSchedule[r - 1], so row 0 is never filled.
    for (int row = 1; row <= kScheduledRows; ++row) {
        const ScheduleRow& values = kSchedule[std::size_t(row - 1)];
        gEffects[std::size_t(row)].set(values.duration, 0.0f, values.channelSet, values.cue);
        // The clock is reset right after each row listed in kGroupEndRows, so the row that follows
        // is set against a fresh clock.
        if (std::find(std::begin(kGroupEndRows), std::end(kGroupEndRows), row) != std::end(kGroupEndRows))
            resetEffectClock();
    }
}

void EffectsTest::putOnScreen(int row, fw::gl::GlslProgRef current, fw::gl::GlslProgRef waiting,
                              double transStart)
{
    // Clearing gFirstEffect means the next frame treats the row as already running, not as the
    // first effect.
    gFirstEffect = false;
    gEffectIndex = row;
    mApp->mCurrentProg = std::move(current);
    mApp->mNextProg = std::move(waiting);
    mApp->mTransStart = transStart;
    // A zero duration leaves no transition in progress.
    mApp->mTransDuration = 0.0;
}

EffectsTest::Frame EffectsTest::frame()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Anything still kUntouched after the frame was not drawn over by that frame.
    glClearColor(float(kUntouched.r) / 255.0f, float(kUntouched.g) / 255.0f, float(kUntouched.b) / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    Frame result{};
    result.drawn = fw::app::runFrame(*mApp);
    // The centre is read before afterFrame, so the pixel is what draw left before the after-frame
    // hook runs.
    result.window = windowPixel(mApp->getWindowWidth() / 2, mApp->getWindowHeight() / 2);
    mApp->afterFrame();  // where the run loop calls it, after the swap
    return result;
}

Rgb EffectsTest::windowPixel(int x, int y)
{
    GLubyte pixel[4] = {};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // glReadPixels counts rows from the bottom left of the buffer.
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return {pixel[0], pixel[1], pixel[2]};
}

Rgb EffectsTest::bufferPixel(const fw::gl::Fbo& buffer, int x, int y)
{
    GLubyte pixel[4] = {};
    // Reads from the buffer's first colour attachment.
    glBindFramebuffer(GL_FRAMEBUFFER, buffer.getId());
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // The window's framebuffer and back read buffer are bound again, so later reads and draws are
    // not sent to this buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    return {pixel[0], pixel[1], pixel[2]};
}

void EffectsTest::paint(const fw::gl::Fbo& buffer, const Rgb& colour)
{
    // Clears only the given buffer and binds the window's framebuffer again.
    glBindFramebuffer(GL_FRAMEBUFFER, buffer.getId());
    glClearColor(float(colour.r) / 255.0f, float(colour.g) / 255.0f, float(colour.b) / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GLuint EffectsTest::boundTexture(int unit)
{
    GLint previous = 0, bound = 0;
    // The active unit is saved and restored, so the query does not change which unit later binds
    // go to.
    glGetIntegerv(GL_ACTIVE_TEXTURE, &previous);
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glActiveTexture(GLenum(previous));
    return GLuint(bound);
}

} // namespace effects_test
