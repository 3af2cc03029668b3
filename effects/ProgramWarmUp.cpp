// The first draw of a program makes the GL driver build machine code for the state of that draw;
// on llvmpipe that costs some 10 to 17 ms from its shader cache and far more without, which would
// make the frame of every take late. So the waiting program is drawn once ahead, shortly before
// the switch, under the state of its first real draw: the scene buffer as target, its uniforms
// (the sampler units among them) and the next row's channel set over the units as they stand by
// then (an SVG row has its picture on unit 1 from its first step on). Only a few pixels are drawn,
// and the scene draw that follows clears and covers them.
#include "app/ZuzudiZezOri.h"
#include "effects/ChannelSets.h"
#include "effects/ClockState.h"
#include "effects/Effect.h"
#include "effects/RowTextures.h"
#include "framework/gl/Draw.h"

#include <epoxy/gl.h>

#include <array>

namespace {

constexpr GLsizei kWarmUpPixels = 4;  // the side of the square drawn
constexpr double kLeadSeconds = 0.25;  // before the switch time

// Units 0 to 7 as bound now, so that the row on screen keeps the units its set leaves out.
class SavedUnitBindings {
public:
    SavedUnitBindings()
    {
        for (GLuint unit = 0; unit < mIds.size(); ++unit) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &mIds[unit]);
        }
        glActiveTexture(GL_TEXTURE0);
    }
    ~SavedUnitBindings()
    {
        for (GLuint unit = 0; unit < mIds.size(); ++unit) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, GLuint(mIds[unit]));
        }
        glActiveTexture(GL_TEXTURE0);
    }
    SavedUnitBindings(const SavedUnitBindings&) = delete;
    SavedUnitBindings& operator=(const SavedUnitBindings&) = delete;

private:
    std::array<GLint, kChannelUnits + 1> mIds{};
};

} // namespace

void ZuzudiZezOri::warmUpNextProgram()
{
    const std::int32_t nextRow = gEffectIndex + 1;
    // Not in the frame of the on-screen program's own first draw: that frame has its cost already.
    if (!mNextProg || !mFboScene || mDrawnRow != gEffectIndex || mWarmedRow == nextRow || nextRow >= kEffectRows)
        return;
    if (static_cast<double>(clockSeconds(gMusicPosMs)) < mTransStart - kLeadSeconds)
        return;
    mWarmedRow = nextRow;

    const SavedUnitBindings saved;
    bindRowTextures(mTextures, gEffects[std::size_t(nextRow)].channelSet);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);

    mFboScene.bindFramebuffer();
    setShaderUniforms(mNextProg, gEffectStart);
    glViewport(0, 0, kWarmUpPixels, kWarmUpPixels);
    const float width = static_cast<float>(getWindowWidth());
    const float height = static_cast<float>(getWindowHeight());
    fw::gl::drawSolidRect(fw::Rectf{0.0f, height, width, 0.0f}, false);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    fw::gl::GlslProg::unbind();
    fw::gl::Fbo::unbindFramebuffer();
}
