/*
 * Makes the textures that stand in for the SVG raster on unit 1. One draws a whole SVG document
 * with Cairo into an image surface and uploads it. The other builds a synthetic ring-and-bar
 * pattern on the CPU. Both set repeat wraps on the result.
 */
#include "tools/contact_sheet/rig/SvgRasters.h"

#include "framework/app/Resources.h"
#include "framework/cairo/Context.h"
#include "framework/cairo/SurfaceImage.h"
#include "framework/cairo/SvgRendererCairo.h"
#include "framework/image/ImageSource.h"
#include "framework/svg/Doc.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace scenes {
namespace {

// The full raster size.
constexpr int kRasterWidth = 1920, kRasterHeight = 1080;
// A quarter of the raster in each direction, which keeps the 16:9 shape.
constexpr int kPatternWidth = 480, kPatternHeight = 270;

fw::gl::TextureRef withRepeatWraps(fw::gl::TextureRef texture)
{
    // Wraps are set on the texture after it is created, as the reveal does, not through a creation
    // format.
    texture->setWrapS(GL_REPEAT);
    texture->setWrapT(GL_REPEAT);
    return texture;
}

} // namespace

fw::gl::TextureRef fullSvgRaster(int svgId)
{
    // The document is parsed with default options.
    const auto doc = fw::svg::Doc::create(fw::app::loadResource(svgId, "SVG"), {});
    fw::cairo::SurfaceImage surface(kRasterWidth, kRasterHeight, false);
    {
        fw::cairo::Context context(surface);
        fw::cairo::SvgRendererCairo renderer(context);
        doc->render(renderer);
    }
    // Flushing finishes Cairo's pending drawing before the pixels are taken.
    surface.flush();
    return withRepeatWraps(fw::gl::Texture::create(surface.getImageSource()));
}

fw::gl::TextureRef whiteOnBlackPattern()
{
    // Three bytes per pixel, all zero, so anything not set below stays black.
    std::vector<std::uint8_t> pixels(std::size_t(kPatternWidth * kPatternHeight * 3), 0);
    for (int y = 0; y < kPatternHeight; ++y)
        for (int x = 0; x < kPatternWidth; ++x) {
            // Distances are measured from the pattern's centre at (240, 135).
            const float dx = float(x - kPatternWidth / 2), dy = float(y - kPatternHeight / 2);
            // Rings are 6 px wide and repeat every 40 px: a pixel 83 px from the centre gives fmod
            // 3, so it is lit.
            const bool ring = std::fmod(std::sqrt(dx * dx + dy * dy), 40.0f) < 6.0f;
            // Vertical bars are 4 px wide every 60 px, and horizontal bars are 3 px tall every 45
            // px.
            const bool bar = x % 60 < 4 || y % 45 < 3;
            if (ring || bar) {
                std::uint8_t* p = &pixels[std::size_t((y * kPatternWidth + x) * 3)];
                p[0] = p[1] = p[2] = 255;
            }
        }
    // The row stride is the width times three bytes, with no padding.
    const fw::ImageSource image(kPatternWidth, kPatternHeight, fw::ChannelOrder::RGB,
                                std::size_t(kPatternWidth * 3), std::move(pixels));
    return withRepeatWraps(fw::gl::Texture::create(image));
}

} // namespace scenes
