#pragma once
// A cairo image surface that owns its pixels: RGB24 (blue, green, red, unused byte in memory on
// little-endian) without alpha, premultiplied ARGB32 with it. Made all zero, i.e. black.

#include "framework/image/ImageSource.h"

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace fw::cairo {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

class SurfaceImage {
public:
    // Raises fw::Exception when cairo cannot make the surface.
    SurfaceImage(int width, int height, bool alpha);

    int getWidth() const { return mWidth; }
    int getHeight() const { return mHeight; }
    bool hasAlpha() const { return mAlpha; }
    int getStride() const;
    std::uint8_t* getData();
    const std::uint8_t* getData() const;

    // Finish cairo's pending drawing before the pixels are read.
    void flush();
    // Tell cairo the pixels were changed behind its back.
    void markDirty();

    // Without alpha: a view over the same pixels (BGRX, rows `getStride()` apart), valid while
    // this surface lives. With alpha: a straight-alpha RGBA copy.
    ImageSource getImageSource() const;

    cairo_surface_t* getCairoSurface() const { return mSurface.get(); }

private:
    SurfacePtr mSurface;
    int mWidth, mHeight;
    bool mAlpha;
};

} // namespace fw::cairo
