/*
 * Constructs pictures that either own their pixel buffer or borrow one; either way getData reads
 * mData.
 */
#include "framework/image/ImageSource.h"

namespace fw {

// mOwned is initialised before mData, so mData points into the moved-in buffer.
ImageSource::ImageSource(int width, int height, ChannelOrder order, std::size_t rowBytes,
                         std::vector<std::uint8_t> pixels)
    : mWidth(width), mHeight(height), mOrder(order), mRowBytes(rowBytes), mOwned(std::move(pixels)),
      mData(mOwned.data())
{
}

ImageSource::ImageSource(int width, int height, ChannelOrder order, std::size_t rowBytes,
                         const std::uint8_t* pixels)
    : mWidth(width), mHeight(height), mOrder(order), mRowBytes(rowBytes), mData(pixels)
{
}

} // namespace fw
