#pragma once
// A decoded picture in memory, top row first.

#include "framework/core/DataSource.h"
#include "framework/core/Exception.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace fw {

enum class ChannelOrder {
    RGB,   // 3 bytes per pixel
    RGBA,  // 4 bytes per pixel, straight alpha
    RGBX,  // 4 bytes per pixel, the fourth 0xFF (an opaque picture, laid out as OpenGL takes RGBA)
    BGRX,  // 4 bytes per pixel, the fourth ignored (cairo's RGB24 on little-endian)
};

constexpr int bytesPerPixel(ChannelOrder order)
{
    return order == ChannelOrder::RGB ? 3 : 4;
}

class ImageSource {
public:
    // Takes ownership of the pixels.
    ImageSource(int width, int height, ChannelOrder order, std::size_t rowBytes,
                std::vector<std::uint8_t> pixels);
    // Borrows pixels that outlive the source (for example a cairo surface's).
    ImageSource(int width, int height, ChannelOrder order, std::size_t rowBytes,
                const std::uint8_t* pixels);
    // A copy would point into the other's pixels; a move keeps the buffer and the pointer.
    ImageSource(const ImageSource&) = delete;
    ImageSource& operator=(const ImageSource&) = delete;
    ImageSource(ImageSource&&) = default;
    ImageSource& operator=(ImageSource&&) = default;

    int getWidth() const { return mWidth; }
    int getHeight() const { return mHeight; }
    ChannelOrder getChannelOrder() const { return mOrder; }
    bool hasAlpha() const { return mOrder == ChannelOrder::RGBA; }
    std::size_t getRowBytes() const { return mRowBytes; }
    const std::uint8_t* getData() const { return mData; }

private:
    int mWidth, mHeight;
    ChannelOrder mOrder;
    std::size_t mRowBytes;
    std::vector<std::uint8_t> mOwned;
    const std::uint8_t* mData;
};

using ImageSourceRef = std::shared_ptr<ImageSource>;

// Decodes PNG (8 bits per sample, grey, RGB or RGBA) or JPEG (baseline or progressive), told
// apart by their signatures, into four bytes per pixel: RGBA when the picture has alpha, RGBX
// otherwise, so that a texture takes the pixels as they are, without a conversion in the driver.
// Raises fw::ImageIoException when the data is neither or is damaged. Safe to call from several
// threads at once.
ImageSourceRef loadImage(const DataSourceRef& source);

class ImageIoException : public Exception {
public:
    using Exception::Exception;
};

} // namespace fw
