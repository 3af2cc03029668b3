#pragma once
#include "framework/image/ImageSource.h"

namespace fw {

bool isPng(std::span<const std::uint8_t> bytes);
// RGBA when the file has alpha (or transparency), RGBX otherwise; 16-bit samples are reduced to 8.
ImageSourceRef decodePng(std::span<const std::uint8_t> bytes);

} // namespace fw
