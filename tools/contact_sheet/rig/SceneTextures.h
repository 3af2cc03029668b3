#pragma once
// The program's 42 texture slots, made as setup makes them, and stand-ins for the SVG raster;
// binds the units of a row as draw leaves them. Needs a current GL context for its whole life.

#include "framework/core/Geometry.h"
#include "framework/gl/Texture.h"
#include "tools/contact_sheet/rig/UnitBindings.h"

#include <array>
#include <map>

namespace scenes {

inline constexpr int kTextureSlots = 42;

class SceneTextures {
public:
    // Decodes and uploads every slot's IMAGE resource (repeat wraps, RGBA); takes seconds.
    SceneTextures();

    // The texture that units showing the raster of SVG resource `svgId` get.
    void setSvgRaster(int svgId, fw::gl::TextureRef raster);

    // Puts another picture into a slot, in place of its IMAGE resource (a marker picture, say);
    // a slot outside 0 to 41 raises std::out_of_range.
    void setSlot(int slot, fw::gl::TextureRef texture);

    // Binds every unit 0 to 7: its slot's texture, its raster, or none. A raster that was never
    // set raises std::logic_error.
    void bind(const UnitBindings& units) const;

    // (width, height, 1) of the slot, as the uniforms report it.
    fw::Vec3f slotSize(int slot) const;

private:
    std::array<fw::gl::TextureRef, kTextureSlots> mSlots;
    std::map<int, fw::gl::TextureRef> mSvgRasters;
};

} // namespace scenes
