// Every image resource decodes through the framework's loader to the size and samples listed,
// and to the very pixels that a plain decode of the file gives.
#include "tests/resources/Catalogue.h"

#include "framework/app/Resources.h"
#include "framework/image/ImageSource.h"

#include <gtest/gtest.h>
#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using catalogue::Container;
using catalogue::Samples;

// The PNG signature is checked first. Anything else is expected to begin with the JPEG bytes FF D8
// FF, and is still reported as JPEG after that expectation fails.
Container containerOf(std::span<const std::uint8_t> bytes)
{
    static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= 8 && std::equal(std::begin(kPng), std::end(kPng), bytes.begin()))
        return Container::PNG;
    EXPECT_TRUE(bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        << "neither a PNG nor a JPEG signature";
    return Container::JPEG;
}

TEST(ImageResources, EachDecodesToItsListedSizeAndSamples)
{
    for (const catalogue::Image& expected : catalogue::images()) {
        SCOPED_TRACE("IMAGE " + std::to_string(expected.id));
        const auto source = fw::app::loadResource(expected.id, "IMAGE");
        EXPECT_EQ(containerOf(source->bytes()), expected.container);
        const auto image = fw::loadImage(source);
        EXPECT_EQ(image->getWidth(), expected.width);
        EXPECT_EQ(image->getHeight(), expected.height);
        // An image listed as RGB is expected to arrive as four bytes per pixel with a padding
        // byte.
        const fw::ChannelOrder order =
            expected.samples == Samples::RGBA ? fw::ChannelOrder::RGBA : fw::ChannelOrder::RGBX;
        EXPECT_EQ(image->getChannelOrder(), order);
    }
}

// The file decoded the plain way, three bytes per pixel (four with alpha), rows packed tight:
// libpng's own conversion for PNG, turbojpeg's accurate DCT for JPEG.
struct PlainDecode {
    int channels = 0;
    std::vector<std::uint8_t> pixels;
};

// libpng's simplified API. The alpha flag of the file's own format chooses RGB or RGBA output, so
// grey and palette files are expanded. A row stride of 0 packs rows tight. On failure pixels is
// left empty.
PlainDecode plainPng(std::span<const std::uint8_t> bytes)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    PlainDecode out;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        out.channels = (image.format & PNG_FORMAT_FLAG_ALPHA) ? 4 : 3;
        image.format = out.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
        out.pixels.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr))
            out.pixels.clear();
    }
    // Called on every path, including when begin_read failed.
    png_image_free(&image);
    return out;
}

PlainDecode plainJpeg(std::span<const std::uint8_t> bytes)
{
    // The decoder is released through tjDestroy when the function returns.
    const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
    // turbojpeg's decompress calls take a non-const buffer pointer, though the bytes are only
    // read.
    auto* data = const_cast<unsigned char*>(bytes.data());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    PlainDecode out{3, {}};
    // The header gives the size used to allocate width × height × 3 bytes. Pitch 0 means tight
    // rows. A decode error clears the pixels.
    if (tjDecompressHeader3(decoder.get(), data, bytes.size(), &width, &height, &subsampling, &colorspace) == 0) {
        out.pixels.resize(std::size_t(width) * std::size_t(height) * 3);
        if (tjDecompress2(decoder.get(), data, bytes.size(), out.pixels.data(), width, 0, height, TJPF_RGB,
                          TJFLAG_ACCURATEDCT) != 0)
            out.pixels.clear();
    }
    return out;
}

TEST(ImageResources, EachDecodesToThePixelsOfAPlainDecodeWithOpaqueAlphaAdded)
{
    for (const catalogue::Image& expected : catalogue::images()) {
        SCOPED_TRACE("IMAGE " + std::to_string(expected.id));
        const auto source = fw::app::loadResource(expected.id, "IMAGE");
        const auto image = fw::loadImage(source);
        const PlainDecode plain =
            expected.container == Container::PNG ? plainPng(source->bytes()) : plainJpeg(source->bytes());
        const auto pixelCount = std::size_t(expected.width) * std::size_t(expected.height);
        // An empty or short plain decode fails here, before any pixel is compared.
        ASSERT_EQ(plain.pixels.size(), pixelCount * std::size_t(plain.channels)) << "the plain decode failed";
        ASSERT_EQ(fw::bytesPerPixel(image->getChannelOrder()), 4);
        std::string firstDifference;
        for (std::size_t p = 0; p < pixelCount && firstDifference.empty(); ++p) {
            // Pixel index to coordinates. With width 400, p = 401 gives x = 1, y = 1.
            const std::size_t x = p % std::size_t(expected.width), y = p / std::size_t(expected.width);
            // The framework image's rows may be padded, so getRowBytes is used. The assert above
            // makes each pixel 4 bytes.
            const std::uint8_t* decoded = image->getData() + y * image->getRowBytes() + x * 4;
            const std::uint8_t* reference = &plain.pixels[p * std::size_t(plain.channels)];
            // A plain decode without alpha must meet an opaque 255 in the fourth byte.
            const std::uint8_t alpha = plain.channels == 4 ? reference[3] : 255;
            if (!std::equal(reference, reference + 3, decoded) || decoded[3] != alpha)
                firstDifference = std::to_string(x) + "," + std::to_string(y);
        }
        EXPECT_EQ(firstDifference, "") << "first pixel that differs";
    }
}

TEST(ImageResources, Image132IsImage145ByteForByte)
{
    const auto a = fw::app::loadResource(132, "IMAGE")->bytes();
    const auto b = fw::app::loadResource(145, "IMAGE")->bytes();
    // Both are listed at 1264×632, and the test requires the same bytes as well.
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin()));
}

} // namespace
