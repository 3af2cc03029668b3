// One frame: the row's textures, the effect into the scene buffer, then either present it or,
// once the clock has reached the switch time, switch to the waiting program.
#include "app/ZuzudiZezOri.h"
#include "effects/ClockState.h"
#include "effects/Effect.h"
#include "effects/RowTextures.h"
#include "framework/gl/Draw.h"

void ZuzudiZezOri::draw()
{
    bindRowTextures(mTextures, gEffects[std::size_t(gEffectIndex)].channelSet);

    if (mCurrentProg && mFboScene) {
        mFboScene.bindFramebuffer();
        setShaderUniforms(mCurrentProg, gEffectStart);
        fw::gl::clear(fw::ColorA{0, 0, 0, 1}, true);
        const float width = static_cast<float>(getWindowWidth());
        const float height = static_cast<float>(getWindowHeight());
        fw::gl::drawSolidRect(fw::Rectf{0.0f, height, width, 0.0f}, false);
        fw::gl::GlslProg::unbind();
        fw::gl::Fbo::unbindFramebuffer();
        mDrawnRow = gEffectIndex;
    }

    const double now = static_cast<double>(clockSeconds(gMusicPosMs));
    const double progress = (now - mTransStart) / mTransDuration;
    const fw::Area bounds = getWindowBounds();
    const fw::Rectf window{float(bounds.x1), float(bounds.y1), float(bounds.x2), float(bounds.y2)};
    if (progress <= 0.0) {
        fw::gl::draw(mFboScene.getTexture(0), window);
        return;
    }
    // The switch branch, a NaN progress (now equal to the switch time) included.
    // Nothing goes into the window this frame without a waiting program. The table has 200 rows:
    // at the last one switching stops, so the index never leaves the table.
    if (!mNextProg || gEffectIndex >= kEffectRows - 1)
        return;
    fw::gl::draw(mFboSwitch.getTexture(0), window);
    mPrimer.waitUntilIdle();  // it draws next frame: the primer must have let it go
    mCurrentProg = std::move(mNextProg);
    mNextProg.reset();
    ++gEffectIndex;
}
