// The first draw of a program makes the GL driver build machine code for the state of that draw;
// on llvmpipe that costs about 10 ms from its shader cache, at times several times that, and far
// more without, which would make the frame of every take late. So the waiting program is drawn
// once ahead, shortly before the switch, under the state of its first real draw: the scene buffer
// as target, its uniforms (the sampler units among them) and the next row's channel set over the
// units as they stand by then (an SVG row has its picture on unit 1 from its first step on). Only
// a few pixels are drawn, and the next scene draw clears and covers them.
//
// It is done after a frame's swap, so that its cost delays the next frame's start instead of the
// picture just drawn: before the scene draw, a build of 9 ms already held that frame's picture
// back past one and a half periods. The very first program, taken and switched to in one frame,
// is drawn ahead after that frame, before its first scene draw.
//
// A tenth of a second before that, the primer draws the program in its own context (see
// effects/ProgramPrimer.h): in the playing programme the build here then costs about half.
// The draw ahead waits until the primer has let the program go.
//
// Long before all this, each program is drawn ahead once as soon as the loader has delivered it
// (warmUpDeliveredProgram, at the end). The draw before the switch then mostly finds the code
// made and costs under a millisecond; it stays, as the one made under the exact state.
#include "app/ZuzudiZezOri.h"
#include "assets/BoundedQueue.h"
#include "effects/ChannelSets.h"
#include "effects/ClockState.h"
#include "effects/Effect.h"
#include "effects/RowTextures.h"
#include "framework/gl/Draw.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr GLsizei kWarmUpPixels = 4;  // the side of the square drawn
constexpr double kLeadSeconds = 0.25;  // before the switch time
constexpr double kPrimeLeadSeconds = 0.1;  // the primer's head start on the draw ahead

static_assert(ProgramPrimer::kUnits == kChannelUnits + 1, "slot 0's unit and the channel units");

// The textures on units 0 to 7 as bound now.
ProgramPrimer::UnitTextures boundUnitTextures()
{
    ProgramPrimer::UnitTextures ids{};
    for (GLuint unit = 0; unit < ids.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        GLint id = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &id);
        ids[unit] = GLuint(id);
    }
    glActiveTexture(GL_TEXTURE0);
    return ids;
}

// Units 0 to 7 as bound now, so that the row on screen keeps the units its set leaves out.
class SavedUnitBindings {
public:
    SavedUnitBindings() : mIds(boundUnitTextures()) {}
    ~SavedUnitBindings()
    {
        for (GLuint unit = 0; unit < mIds.size(); ++unit) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, mIds[unit]);
        }
        glActiveTexture(GL_TEXTURE0);
    }
    SavedUnitBindings(const SavedUnitBindings&) = delete;
    SavedUnitBindings& operator=(const SavedUnitBindings&) = delete;

private:
    const ProgramPrimer::UnitTextures mIds;
};

// The viewport cut down to the square drawn in the target's corner, and put back after.
class CornerViewport {
public:
    CornerViewport()
    {
        glGetIntegerv(GL_VIEWPORT, mSaved.data());
        glViewport(0, 0, kWarmUpPixels, kWarmUpPixels);
    }
    ~CornerViewport() { glViewport(mSaved[0], mSaved[1], mSaved[2], mSaved[3]); }
    CornerViewport(const CornerViewport&) = delete;
    CornerViewport& operator=(const CornerViewport&) = delete;

private:
    std::array<GLint, 4> mSaved{};
};

} // namespace

void ZuzudiZezOri::afterFrame()
{
    warmUpNextProgram();
    warmUpDeliveredProgram();
}

// The program whose first draw comes next: the one on screen while it has not drawn yet (the
// first program, switched to in the frame of its take), else the waiting one once the switch is
// less than kLeadSeconds away.
void ZuzudiZezOri::warmUpNextProgram()
{
    if (!mFboScene)
        return;
    if (mCurrentProg && mDrawnRow != gEffectIndex) {
        if (mWarmedRow != gEffectIndex)
            drawAhead(mCurrentProg, gEffectIndex);
        return;
    }
    const std::int32_t nextRow = gEffectIndex + 1;
    if (!mNextProg || mWarmedRow == nextRow || nextRow >= kEffectRows)
        return;
    const double now = static_cast<double>(clockSeconds(gMusicPosMs));
    if (now < mTransStart - kLeadSeconds - kPrimeLeadSeconds)
        return;
    if (mPrimedRow != nextRow) {
        mPrimedRow = nextRow;
        if (primeAhead(mNextProg, nextRow))
            return;  // drawn ahead at a later frame, once the primer is done with it
    }
    if (now < mTransStart - kLeadSeconds || !mPrimer.idle())
        return;
    drawAhead(mNextProg, nextRow);
}

// The units as drawAhead will bind them, handed to the primer with the program.
bool ZuzudiZezOri::primeAhead(const fw::gl::GlslProgRef& program, std::int32_t row)
{
    ProgramPrimer::UnitTextures textures{};
    {
        const SavedUnitBindings saved;
        bindRowTextures(mTextures, gEffects[std::size_t(row)].channelSet);
        textures = boundUnitTextures();
    }
    return mPrimer.prime(program, textures);
}

void ZuzudiZezOri::drawAhead(const fw::gl::GlslProgRef& program, std::int32_t row)
{
    mWarmedRow = row;
    drawUnderRowState(program, row);
}

// A few pixels into the scene buffer under the row's set over the units as they stand, which are
// then put back.
void ZuzudiZezOri::drawUnderRowState(const fw::gl::GlslProgRef& program, std::int32_t row)
{
    const SavedUnitBindings saved;
    bindRowTextures(mTextures, gEffects[std::size_t(row)].channelSet);
    mFboScene.bindFramebuffer();
    setShaderUniforms(program, gEffectStart);
    {
        const CornerViewport corner;
        const float width = static_cast<float>(getWindowWidth());
        const float height = static_cast<float>(getWindowHeight());
        fw::gl::drawSolidRect(fw::Rectf{0.0f, height, width, 0.0f}, false);
    }
    fw::gl::GlslProg::unbind();
    fw::gl::Fbo::unbindFramebuffer();
}

// The first draw into the window makes the driver build its code for the window's format and the
// drawing of a texture: over 30 ms on llvmpipe, which made the very first frame late. So a buffer
// is drawn into a corner of the window here, before the first frame, just as every frame draws
// one over the whole window, which covers those pixels before any swap.
void ZuzudiZezOri::drawWindowAhead()
{
    const CornerViewport corner;
    const fw::Area bounds = getWindowBounds();
    fw::gl::draw(mFboSwitch.getTexture(0),
                 fw::Rectf{float(bounds.x1), float(bounds.y1), float(bounds.x2), float(bounds.y2)});
}

// Every program the loader has delivered is also drawn ahead long before its switch, one a frame
// after the swap, in row order. Built one after another, the main context's builds stay warm and
// cost a few ms each, where one alone after a second of playing costs several times that; by the
// warm-up before its switch the program's machine code is there, and that draw costs little.
// Each is handed to the primer first and drawn here at a later frame, once the primer is done:
// on a first run the primer's build fills the shader cache, so no build here compiles. Without
// the primer nothing is drawn this way, since such a compile can take half a second.
// Never within kQuietSeconds of the next program's own warm-up, so that the primer is free for it
// and the switch never waits for the primer. A program whose units differ at its switch (an SVG
// row's picture on unit 1, a dropped file's program out of the schedule's order) is only built
// once more there.
void ZuzudiZezOri::warmUpDeliveredProgram()
{
    constexpr double kQuietSeconds = 1.0;
    if (!mFboScene || !mCurrentProg || mDrawnRow != gEffectIndex || !mNextProg || !mPrimer.taking())
        return;
    const double now = static_cast<double>(clockSeconds(gMusicPosMs));
    if (now >= mTransStart - kLeadSeconds - kPrimeLeadSeconds - kQuietSeconds || !mPrimer.idle())
        return;
    // The waiting program is the next row's; the loader's results unread behind it follow in order.
    const std::int32_t nextRow = gEffectIndex + 1;
    const std::int32_t row = std::max(mEarlyRow, nextRow);
    if (row >= kEffectRows)
        return;
    fw::gl::GlslProgRef program = mNextProg;
    if (row > nextRow) {
        ShaderJob delivered;
        if (!mResultQueue->peek(std::uint32_t(row - nextRow - 1), delivered) || !delivered.program)
            return;
        program = delivered.program;
    }
    if (mEarlyPrimedRow != row) {
        if (primeAhead(program, row))
            mEarlyPrimedRow = row;
        return;
    }
    drawUnderRowState(program, row);
    mEarlyRow = row + 1;
}
