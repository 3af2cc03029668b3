/*
 * Holds the GL textures a scene frame samples: one texture per slot, loaded from IMAGE resources
 * at construction, plus SVG raster textures added later by id. bind turns a UnitBindings array
 * into actual GL bindings on units 0 to 7, and slotSize feeds the iChannelResolution uniforms.
 */
#include "tools/contact_sheet/rig/SceneTextures.h"

#include "assets/TextureSlots.h"
#include "framework/app/Resources.h"
#include "framework/image/ImageSource.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace scenes {

// The slot image table must list exactly one resource per slot.
static_assert(kTextureSlotImages.size() == kTextureSlots);

SceneTextures::SceneTextures()
{
    fw::gl::Texture::Format format;
    // Every slot texture repeats in both directions and is stored as RGBA.
    format.setWrap(GL_REPEAT, GL_REPEAT);
    format.setInternalFormat(GL_RGBA);
    for (std::size_t slot = 0; slot < mSlots.size(); ++slot) {
        const auto image = fw::loadImage(fw::app::loadResource(kTextureSlotImages[slot], "IMAGE"));
        mSlots[slot] = fw::gl::Texture::create(*image, format);
    }
}

void SceneTextures::setSvgRaster(int svgId, fw::gl::TextureRef raster)
{
    // Setting the same id again replaces the earlier raster.
    mSvgRasters[svgId] = std::move(raster);
}

void SceneTextures::setSlot(int slot, fw::gl::TextureRef texture)
{
    // at() gives the out_of_range exception for a bad slot.
    mSlots.at(std::size_t(slot)) = std::move(texture);
}

void SceneTextures::bind(const UnitBindings& units) const
{
    // All eight units are touched every time, so nothing from an earlier frame remains bound.
    for (int unit = 0; unit < kTextureUnits; ++unit) {
        const UnitSource& source = units[std::size_t(unit)];
        fw::gl::TextureRef texture;
        // An Empty source leaves texture null, which unbinds the unit below.
        if (source.kind == UnitSource::Kind::Slot) {
            // A slot value outside 0 to 41 throws std::out_of_range here.
            texture = mSlots.at(std::size_t(source.value));
        } else if (source.kind == UnitSource::Kind::SvgRaster) {
            const auto found = mSvgRasters.find(source.value);
            if (found == mSvgRasters.end())
                throw std::logic_error("no raster for SVG " + std::to_string(source.value));
            texture = found->second;
        }
        if (texture) {
            texture->bind(GLuint(unit));
        } else {
            // Explicitly nothing, so that one frame's bindings do not leak into the next.
            glActiveTexture(GLenum(GL_TEXTURE0 + unit));
            glBindTexture(GL_TEXTURE_2D, 0);
            // Unit 0 is made active again, so later binds that assume the default unit still hold.
            glActiveTexture(GL_TEXTURE0);
        }
    }
}

fw::Vec3f SceneTextures::slotSize(int slot) const
{
    // at() range-checks the slot. A slot set to a null texture would fail here.
    const auto& texture = mSlots.at(std::size_t(slot));
    return {float(texture->getWidth()), float(texture->getHeight()), 1.0f};
}

} // namespace scenes
