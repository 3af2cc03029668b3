// The two window-sized frame buffers.
#include "app/ZuzudiZezOri.h"

void ZuzudiZezOri::resize()
{
    mFboScene = fw::gl::Fbo(getWindowWidth(), getWindowHeight(), fw::gl::Fbo::Format());
    mFboSwitch = fw::gl::Fbo(getWindowWidth(), getWindowHeight(), fw::gl::Fbo::Format());
    // Each resize makes new buffers, so the flipped flag must be set again on their textures.
    mFboScene.getTexture(0)->setFlipped(true);
    mFboSwitch.getTexture(0)->setFlipped(true);
    drawWindowAhead();
}
