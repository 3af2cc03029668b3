#pragma once
#include "framework/image/ImageSource.h"

namespace fw {

bool isJpeg(std::span<const std::uint8_t> bytes);
// Baseline or progressive, decoded to RGBX.
ImageSourceRef decodeJpeg(std::span<const std::uint8_t> bytes);

} // namespace fw
