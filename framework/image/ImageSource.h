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
    BGRX,  // 4 bytes per pixel, the fourth ignored (cairo's RGB24 on little-endian)
};

class ImageSource {
public:
    // Takes ownership of the pixels.
    ImageSource(int width, int height, ChannelOrder order, std::size_t rowBytes,
                std::vector<std::uint8_t> pixels);
    // Borrows pixels that outlive the source (for example a cairo surface's).
    ImageSource(int width, int height, ChannelOrder order, std::size_t rowBytes,
                const std::uint8_t* pixels);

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
// apart by their signatures. Raises fw::ImageIoException when the data is neither or is damaged.
ImageSourceRef loadImage(const DataSourceRef& source);

class ImageIoException : public Exception {
public:
    using Exception::Exception;
};

} // namespace fw
