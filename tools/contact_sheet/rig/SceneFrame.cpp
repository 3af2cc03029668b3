/*
 * Draws one frame of a scene program into an owned frame buffer and reads it back as a Picture.
 * draw binds the row's texture units, targets the frame buffer, sets every uniform by name, clears
 * and covers the whole buffer with one rectangle, then unbinds. read can be called any number of
 * times after a draw and restores whatever frame buffer was bound before it.
 */
#include "tools/contact_sheet/rig/SceneFrame.h"

#include "framework/gl/Draw.h"

#include <string>

namespace scenes {
namespace {

constexpr int kChannelSlots = 9;  // the program sets elements 0 to 8; 7 and 8 find no location
// A fixed date: no scene reads iDate, and a fixed one keeps the frames repeatable.
constexpr fw::Vec4f kDate{2024.0f, 6.0f, 21.0f, 43200.0f};

void setUniforms(fw::gl::GlslProg& program, const SceneTextures& textures, int width, int height,
                 float effectTime, const fw::Vec4f& mouse)
{
    // The z of 1 is the pixel aspect ratio.
    program.uniform("iResolution", fw::Vec3f{float(width), float(height), 1.0f});
    program.uniform("iGlobalTime", effectTime);
    for (int k = 0; k < kChannelSlots; ++k)
        program.uniform("iChannelTime[" + std::to_string(k) + "]", effectTime);
    for (int k = 0; k < kChannelSlots; ++k)
        program.uniform("iChannelResolution[" + std::to_string(k) + "]", textures.slotSize(k));
    program.uniform("iMouse", mouse);
    for (int k = 0; k < kChannelSlots; ++k)
        program.uniform("iChannel" + std::to_string(k), k);
    program.uniform("iDate", kDate);
    program.uniform("iSampleRate", 44000.0f);
}

} // namespace

SceneFrame::SceneFrame(int width, int height) : mFbo(width, height) {}

void SceneFrame::draw(fw::gl::GlslProg& program, const SceneTextures& textures,
                      const UnitBindings& units, float effectTime, const fw::Vec4f& mouse)
{
    // Textures are bound first, so a missing raster throws before any frame buffer or program
    // state changes.
    textures.bind(units);
    mFbo.bindFramebuffer();
    fw::gl::setMatricesWindow(width(), height());
    program.bind();
    setUniforms(program, textures, width(), height(), effectTime, mouse);
    fw::gl::clear(fw::ColorA{0, 0, 0, 1}, true);
    // The rectangle runs from y = height to y = 0, so it covers the whole window-matrix viewport.
    fw::gl::drawSolidRect(fw::Rectf{0.0f, float(height()), float(width()), 0.0f}, false);
    fw::gl::GlslProg::unbind();
    fw::gl::Fbo::unbindFramebuffer();
}

Picture SceneFrame::read() const
{
    // Four bytes per pixel, with no row padding because of the pack alignment set below.
    Picture picture{width(), height(), std::vector<std::uint8_t>(std::size_t(width() * height() * 4))};
    GLint previous = 0;
    // The current binding is saved and restored afterwards, so a caller's frame buffer is left as
    // it was.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, mFbo.getId());
    // An alignment of 1 packs the rows tightly, so the data fills the vector exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    return picture;
}

} // namespace scenes
