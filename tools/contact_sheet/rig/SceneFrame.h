#pragma once
// One frame of a scene program into a frame buffer of its own, drawn as the program's draw does:
// the row's units bound, the uniforms set by name as setShaderUniforms sets them, the buffer
// cleared to black and one full-size rectangle drawn.

#include "framework/gl/Fbo.h"
#include "framework/gl/GlslProg.h"
#include "tools/contact_sheet/rig/Picture.h"
#include "tools/contact_sheet/rig/SceneTextures.h"

namespace scenes {

class SceneFrame {
public:
    SceneFrame(int width, int height);

    // Leaves the frame buffer, the program and the textures unbound. Returns without waiting
    // for the GPU.
    void draw(fw::gl::GlslProg& program, const SceneTextures& textures, const UnitBindings& units,
              float effectTime, const fw::Vec4f& mouse = {});

    // Waits for the drawing and reads it back.
    Picture read() const;

    int width() const { return mFbo.getWidth(); }
    int height() const { return mFbo.getHeight(); }

private:
    fw::gl::Fbo mFbo;
};

} // namespace scenes
