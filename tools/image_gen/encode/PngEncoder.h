#pragma once
// PNG encoding through libpng: 8 bits per sample, not interlaced, no time chunk, so equal
// pixels always give equal bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace imagegen {

struct PngText {
    std::string key;
    std::string text;
};

struct PngOptions {
    int channels = 4;              // 4: RGBA, 3: RGB
    int compressionLevel = 4;      // zlib level; moderate keeps the large RGBA pictures quick
    std::vector<PngText> texts;    // written as uncompressed tEXt chunks
};

// `samples` holds width * height * channels bytes, rows top first. Throws std::runtime_error.
std::vector<std::uint8_t> encodePng(const std::vector<std::uint8_t>& samples, int width, int height,
                                    const PngOptions& options);

}  // namespace imagegen
