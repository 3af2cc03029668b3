/*
 * Recognises JPEG data by its first bytes and decodes it with turbojpeg into an RGBX ImageSource
 * that owns its pixels.
 */
#include "framework/image/JpegDecoder.h"

#include <memory>
#include <turbojpeg.h>

namespace fw {
namespace {

// Lets the unique_ptr destroy the decoder handle on every exit, including the throws below.
struct TjDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};

} // namespace

bool isJpeg(std::span<const std::uint8_t> bytes)
{
    // FF D8 is JPEG's start-of-image marker and the next FF opens the following marker.
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

ImageSourceRef decodeJpeg(std::span<const std::uint8_t> bytes)
{
    std::unique_ptr<void, TjDeleter> handle(tjInitDecompress());
    if (!handle)
        throw ImageIoException("Cannot start the JPEG decoder");
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    auto* data = const_cast<unsigned char*>(bytes.data());  // the API is not const-correct
    // The header is read first to learn the size, so the pixel buffer can be allocated before the
    // full decode.
    if (tjDecompressHeader3(handle.get(), data, static_cast<unsigned long>(bytes.size()), &width,
                            &height, &subsampling, &colorspace) != 0)
        throw ImageIoException(std::string("Cannot decode JPEG: ") + tjGetErrorStr2(handle.get()));
    // Four bytes per pixel cost the decoder nothing more and spare the upload a conversion;
    // turbojpeg sets the fourth to 0xFF.
    const std::size_t rowBytes = std::size_t(width) * 4;
    // Tightly packed rows: a 640 x 480 picture gives 2560-byte rows and a 1,228,800-byte buffer.
    std::vector<std::uint8_t> pixels(rowBytes * std::size_t(height));
    if (tjDecompress2(handle.get(), data, static_cast<unsigned long>(bytes.size()), pixels.data(),
                      width, int(rowBytes), height, TJPF_RGBX, TJFLAG_ACCURATEDCT) != 0)
        throw ImageIoException(std::string("Cannot decode JPEG: ") + tjGetErrorStr2(handle.get()));
    return std::make_shared<ImageSource>(width, height, ChannelOrder::RGBX, rowBytes, std::move(pixels));
}

} // namespace fw
