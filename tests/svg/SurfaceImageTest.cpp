// The cairo image surface, its image view, and where the renderer puts user units.

#include "SvgTestSupport.h"

#include "framework/cairo/Context.h"
#include "framework/cairo/SurfaceImage.h"
#include "framework/cairo/SvgRendererCairo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using fw::cairo::SurfaceImage;

namespace {

// Reads the raw 32-bit word at (x, y), stepping rows by the stride and not by width × 4.
std::uint32_t pixel(const SurfaceImage& s, int x, int y)
{
    std::uint32_t p;
    std::memcpy(&p, s.getData() + y * s.getStride() + x * 4, 4);
    return p;
}

TEST(SurfaceImage, IsBlackWhenMadeAndViewsItsOwnPixels)
{
    SurfaceImage surface(13, 7, false);
    // The stride may include padding past 13 × 4 = 52 bytes.
    ASSERT_GE(surface.getStride(), 13 * 4);
    const auto* data = surface.getData();
    // The check covers every byte of all seven rows, padding included.
    EXPECT_TRUE(std::all_of(data, data + surface.getStride() * 7, [](std::uint8_t b) { return b == 0; }));

    const fw::ImageSource image = surface.getImageSource();
    EXPECT_EQ(image.getWidth(), 13);
    EXPECT_EQ(image.getHeight(), 7);
    // The view shares the surface's memory without conversion (the data pointer is equal), so it
    // reports the surface's own byte order and row length.
    EXPECT_EQ(image.getChannelOrder(), fw::ChannelOrder::BGRX);
    EXPECT_FALSE(image.hasAlpha());
    EXPECT_EQ(image.getRowBytes(), static_cast<std::size_t>(surface.getStride()));
    EXPECT_EQ(image.getData(), surface.getData());
}

TEST(SurfaceImage, AlphaSurfaceGivesStraightRgba)
{
    SurfaceImage surface(2, 1, true);
    fw::cairo::Context context(surface);
    // Cairo keeps this colour premultiplied. The view must give straight values: red 255 and alpha
    // 0.5 × 255 = 127.5, which is why alpha gets a tolerance of 1.
    cairo_set_source_rgba(context.get(), 1.0, 0.0, 0.0, 0.5);
    cairo_rectangle(context.get(), 0, 0, 1, 1);
    cairo_fill(context.get());
    surface.flush();
    const fw::ImageSource image = surface.getImageSource();
    ASSERT_EQ(image.getChannelOrder(), fw::ChannelOrder::RGBA);
    const std::uint8_t* p = image.getData();
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
    EXPECT_NEAR(p[3], 128, 1);
    // Byte 7 is the alpha of the second pixel.
    EXPECT_EQ(p[7], 0);  // the second pixel stays clear
}

// Moving the surface hands over the same buffer; no pixels are copied.
TEST(SurfaceImage, MovesKeepThePixels)
{
    SurfaceImage a(4, 4, false);
    const auto* pixels = a.getData();
    SurfaceImage b(std::move(a));
    EXPECT_EQ(b.getData(), pixels);
}

// The root's size in points would be about 26.7 by 13.3 pixels, and its viewBox would halve the
// drawing. Neither may apply: user unit n must fall on pixel n.
TEST(SvgRendererCairo, UserUnitsArePixelsFromTheTopLeft)
{
    // A 700pt-wide root and a viewBox: neither scales the drawing.
    const auto doc = svgtest::parse(R"~(<svg width="20pt" height="10pt" viewBox="0 0 40 20">
        <path fill="#ff0000" d="M2 3H6V5H2Z"/></svg>)~");
    SurfaceImage surface(10, 8, false);
    fw::cairo::Context context(surface);
    fw::cairo::SvgRendererCairo renderer(context);
    doc->render(renderer);
    surface.flush();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 3 && y < 5;
            // The rectangle's edges lie on whole pixels, so no pixel is partly covered. Each pixel
            // is either pure red or still black.
            EXPECT_EQ(pixel(surface, x, y) & 0xffffff, inside ? 0xff0000u : 0u) << x << "," << y;
        }
}

} // namespace
