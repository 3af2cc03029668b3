#pragma once
// Reads generated image files with libpng and libjpeg directly, so the checks do not depend on the
// program's own loader.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace imageprobe {

std::vector<std::uint8_t> readFile(const std::filesystem::path& path);

bool hasPngSignature(const std::vector<std::uint8_t>& bytes);
bool hasJpegSignature(const std::vector<std::uint8_t>& bytes);

struct DecodedImage {
    int width = 0;
    int height = 0;
    int channels = 0;                   // samples per pixel as stored
    std::vector<std::uint8_t> samples;  // rows top first, interleaved

    std::uint8_t at(int x, int y, int channel) const {
        return samples[(static_cast<std::size_t>(y) * width + x) * channels + channel];
    }
};

struct PngFile {
    DecodedImage image;
    int bitDepth = 0;
    int colorType = 0;
    int interlace = 0;
    bool hasTimeChunk = false;
    std::vector<std::pair<std::string, std::string>> texts;
};

struct JpegFile {
    DecodedImage image;
    int components = 0;
    int precision = 0;
    bool ycbcr = false;
    bool progressive = false;
    int frameMarker = 0;                // 0xC0 baseline, 0xC1 extended, 0xC2 progressive, ...
    std::vector<std::string> comments;  // COM markers
    int appMarkersBeyondJfif = 0;       // APP1..APP15 segments
};

// The start-of-frame marker code (second byte of FF Cn), found by walking the segments; 0 if none.
int findFrameMarker(const std::vector<std::uint8_t>& bytes);

// Both decode the whole file; they throw std::runtime_error when the library rejects it.
PngFile decodePng(const std::vector<std::uint8_t>& bytes);
JpegFile decodeJpeg(const std::vector<std::uint8_t>& bytes);

// Standard deviation of all samples of all channels: near zero for a blank picture.
double sampleSpread(const DecodedImage& image);

// Mean absolute difference between wrapped-around neighbours (last column to first, last row to
// first) divided by the mean difference between neighbours inside the picture. About 1 for a
// picture that tiles, several times larger for one with a seam.
double seamRatio(const DecodedImage& image, bool acrossColumns);

}  // namespace imageprobe
