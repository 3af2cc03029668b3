/*
 * Creates a cairo image surface in RGB24 or ARGB32 and raises if cairo reports an error. It hands
 * the pixels out as an ImageSource: opaque surfaces are handed out in place, and surfaces with
 * alpha are converted to straight-alpha RGBA.
 */
#include "framework/cairo/SurfaceImage.h"

#include "framework/core/Exception.h"

#include <string>
#include <vector>

namespace fw::cairo {

SurfaceImage::SurfaceImage(int width, int height, bool alpha)
    : mSurface(cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height)),
      mWidth(width), mHeight(height), mAlpha(alpha)
{
    if (cairo_surface_status(mSurface.get()) != CAIRO_STATUS_SUCCESS)
        throw Exception("Cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                        " cairo surface: " + cairo_status_to_string(cairo_surface_status(mSurface.get())));
}

int SurfaceImage::getStride() const { return cairo_image_surface_get_stride(mSurface.get()); }

std::uint8_t* SurfaceImage::getData() { return cairo_image_surface_get_data(mSurface.get()); }

const std::uint8_t* SurfaceImage::getData() const { return cairo_image_surface_get_data(mSurface.get()); }

void SurfaceImage::flush() { cairo_surface_flush(mSurface.get()); }

void SurfaceImage::markDirty() { cairo_surface_mark_dirty(mSurface.get()); }

ImageSource SurfaceImage::getImageSource() const
{
    const auto stride = static_cast<std::size_t>(getStride());
    // No copy is made here; the view points at cairo's own pixels and uses cairo's row stride.
    if (!mAlpha)
        return ImageSource(mWidth, mHeight, ChannelOrder::BGRX, stride, getData());
    // The copy uses tight rows of width * 4 bytes, whatever padding cairo's stride has.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(mWidth) * mHeight * 4);
    for (int y = 0; y < mHeight; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(getData() + y * stride);
        std::uint8_t* out = rgba.data() + static_cast<std::size_t>(y) * mWidth * 4;
        for (int x = 0; x < mWidth; ++x, out += 4) {
            const std::uint32_t p = row[x];  // premultiplied, alpha in the top byte
            const unsigned a = p >> 24;
            // Undoes premultiplication with rounding, and a fully transparent pixel becomes black.
            // Example: alpha 128 and channel 64 give (64*255 + 64) / 128 = 128.
            auto straight = [a](unsigned c) { return static_cast<std::uint8_t>(a ? (c * 255 + a / 2) / a : 0); };
            // Red sits in bits 16 to 23 of the 32-bit word, so the output bytes come out as R, G,
            // B, A.
            out[0] = straight((p >> 16) & 0xff);
            out[1] = straight((p >> 8) & 0xff);
            out[2] = straight(p & 0xff);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return ImageSource(mWidth, mHeight, ChannelOrder::RGBA, static_cast<std::size_t>(mWidth) * 4, std::move(rgba));
}

} // namespace fw::cairo
