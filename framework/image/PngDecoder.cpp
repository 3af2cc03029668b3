#include "framework/image/PngDecoder.h"

#include <cstring>
#include <png.h>

namespace fw {

bool isPng(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

ImageSourceRef decodePng(std::span<const std::uint8_t> bytes)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // png_image_free releases what begin_read allocated, also after a failure.
    struct Guard {
        png_image* image;
        ~Guard() { png_image_free(image); }
    } guard{&image};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw ImageIoException(std::string("Cannot decode PNG: ") + image.message);
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // An opaque picture gets an alpha of 255 from libpng while its rows are decoded, which costs
    // less there than a conversion of RGB rows at upload.
    image.format = PNG_FORMAT_RGBA;
    const std::size_t rowBytes = PNG_IMAGE_ROW_STRIDE(image);
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), png_int_32(rowBytes), nullptr))
        throw ImageIoException(std::string("Cannot decode PNG: ") + image.message);
    return std::make_shared<ImageSource>(int(image.width), int(image.height),
                                         alpha ? ChannelOrder::RGBA : ChannelOrder::RGBX, rowBytes,
                                         std::move(pixels));
}

} // namespace fw
