// Writes the stand-ins for the image resources that the setup tests embed:
//   setup_fixture_images <dir> rgba <ids...> rgb <ids...> jpeg <ids...>
// gives <dir>/IMAGE-<id>.png (RGBA or RGB) or <dir>/IMAGE-<id>.jpg, each of fixtureImageSize(id),
// and <dir>/cut-short.png, a PNG that ends inside its pixel data, and <dir>/large-cut-short.png, a
// large one that ends inside its last rows, so that decoding it fails only after some time.
#include "tests/assets/fixture_images/FixtureImageSize.h"

#include <png.h>
#include <turbojpeg.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Builds row-major interleaved bytes whose values depend on the id, so different ids give
// different content. Values wrap through uint8_t: for id 133 at x 2 and y 1, the pixel is 147, 40,
// 133 and, for RGBA, alpha 253.
std::vector<std::uint8_t> pixels(int id, int channels, FixtureImageSize size)
{
    std::vector<std::uint8_t> out;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            out.push_back(std::uint8_t(x * 7 + id));
            out.push_back(std::uint8_t(y * 40));
            out.push_back(std::uint8_t(id));
            if (channels == 4)
                out.push_back(std::uint8_t(255 - x));
        }
    return out;
}

// Uses libpng's simplified API in two passes. The first call, with no buffer, only reports the
// size needed; the second call writes into a buffer of that size.
std::vector<std::uint8_t> encodePng(int id, int channels, FixtureImageSize size)
{
    png_image image;
    // png_image must be zeroed apart from its version before libpng will use it.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(size.width);
    image.height = png_uint_32(size.height);
    image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    const auto data = pixels(id, channels, size);
    png_alloc_size_t bytes = 0;
    // A row stride of 0 lets libpng work the stride out from the width and format.
    if (!png_image_write_to_memory(&image, nullptr, &bytes, 0, data.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    std::vector<std::uint8_t> out(bytes);
    if (!png_image_write_to_memory(&image, out.data(), &bytes, 0, data.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    // Trimmed to the size the second pass actually wrote.
    out.resize(bytes);
    return out;
}

std::vector<std::uint8_t> encodeJpeg(int id)
{
    const FixtureImageSize size = fixtureImageSize(id);
    const auto data = pixels(id, 3, size);
    tjhandle encoder = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long bytes = 0;
    // A pitch of 0 means rows are packed at width times three bytes. 4:4:4 keeps full colour
    // resolution at quality 90.
    const int failed = tjCompress2(encoder, data.data(), size.width, 0, size.height, TJPF_RGB, &jpeg, &bytes,
                                   TJSAMP_444, 90, 0);
    std::vector<std::uint8_t> out;
    if (!failed)
        out.assign(jpeg, jpeg + bytes);
    // The JPEG buffer and the encoder are released before any throw, so they are freed on success
    // and on failure alike.
    tjFree(jpeg);
    tjDestroy(encoder);
    if (failed)
        throw std::runtime_error("cannot encode a JPEG");
    return out;
}

void write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // The stream's state is checked after the write, so an open or write failure throws.
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <dir> rgba <ids...> rgb <ids...> jpeg <ids...>\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        std::string kind;
        // Each kind word switches how the ids after it are written. An id that comes before any
        // kind word throws.
        for (int i = 2; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "rgba" || arg == "rgb" || arg == "jpeg") {
                kind = arg;
                continue;
            }
            // The file name takes the argument's text as given, while the size and pixels come
            // from the number atoi parses.
            const int id = std::atoi(arg.c_str());
            const std::string name = "IMAGE-" + arg;
            if (kind == "jpeg")
                write(dir / (name + ".jpg"), encodeJpeg(id));
            else if (!kind.empty())
                write(dir / (name + ".png"), encodePng(id, kind == "rgba" ? 4 : 3, fixtureImageSize(id)));
            else
                throw std::runtime_error("an id before its kind: " + arg);
        }
        // IMAGE 150 gives a 50 by 2 RGB picture. A PNG's end chunk is 12 bytes, so removing 24
        // drops that chunk and the last 12 bytes of the final data chunk, including its CRC.
        auto cut = encodePng(150, 3, fixtureImageSize(150));
        cut.resize(cut.size() - 24);  // into the pixel data, leaving the end chunk out
        write(dir / "cut-short.png", cut);
        // The id only seeds the pixel values; the size is set here to 2400 by 1600, about 11.5 MB
        // raw. Keeping the first nine tenths cuts the compressed data near its end, so a decoder
        // fails only after inflating most of the rows.
        auto largeCut = encodePng(133, 3, {2400, 1600});
        largeCut.resize(largeCut.size() * 9 / 10);
        write(dir / "large-cut-short.png", largeCut);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
