/*
 * Picks a decoder from the data's leading bytes, trying PNG before JPEG, and raises
 * ImageIoException when neither signature matches, data too short included.
 */
#include "framework/image/ImageSource.h"
#include "framework/image/JpegDecoder.h"
#include "framework/image/PngDecoder.h"

namespace fw {

ImageSourceRef loadImage(const DataSourceRef& source)
{
    const auto bytes = source->bytes();
    if (isPng(bytes))
        return decodePng(bytes);
    if (isJpeg(bytes))
        return decodeJpeg(bytes);
    throw ImageIoException("Image data is neither PNG nor JPEG");
}

} // namespace fw
