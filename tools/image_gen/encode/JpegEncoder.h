#pragma once
// JPEG encoding through libjpeg: 8-bit YCbCr, baseline or progressive, optional comment marker.

#include <cstdint>
#include <string>
#include <vector>

namespace imagegen {

struct JpegOptions {
    int quality = 88;
    bool progressive = false;
    std::string comment;  // written as a COM marker when not empty
};

// `rgb` holds width * height * 3 bytes, rows top first. Throws std::runtime_error.
std::vector<std::uint8_t> encodeJpeg(const std::vector<std::uint8_t>& rgb, int width, int height,
                                     const JpegOptions& options);

}  // namespace imagegen
