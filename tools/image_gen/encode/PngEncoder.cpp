/*
 * Encodes 8-bit RGB or RGBA samples as PNG into memory through libpng. encodePng checks the
 * buffer, builds one row pointer per image row into the caller's samples, and copies the text
 * entries into strings that outlive the write. It then points libpng's output at a vector through
 * appendToVector. writePng runs the header, text, image and end steps under setjmp, so any libpng
 * error returns false, which becomes std::runtime_error. PngWriteHandle frees the libpng structs
 * on every path.
 */
#include "encode/PngEncoder.h"

#include <png.h>

#include <stdexcept>

namespace imagegen {
namespace {

// Owns the libpng write and info structs.
class PngWriteHandle {
public:
    // If the info struct cannot be made, the write struct is freed here, because a throwing
    // constructor never reaches the destructor.
    PngWriteHandle() {
        png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (png_ == nullptr) throw std::runtime_error("png_create_write_struct failed");
        info_ = png_create_info_struct(png_);
        if (info_ == nullptr) {
            png_destroy_write_struct(&png_, nullptr);
            throw std::runtime_error("png_create_info_struct failed");
        }
    }
    ~PngWriteHandle() { png_destroy_write_struct(&png_, &info_); }
    PngWriteHandle(const PngWriteHandle&) = delete;
    PngWriteHandle& operator=(const PngWriteHandle&) = delete;

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// This is the write callback. Its io pointer is the `out` vector given to png_set_write_fn.
void appendToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    try {
        out->insert(out->end(), data, data + length);
    } catch (...) {
        // png_error does not return: it longjmps to the setjmp in writePng, which then reports
        // failure.
        png_error(png, "out of memory");
    }
}

// Output goes to memory, so there is nothing to flush.
void flushNothing(png_structp) {}

struct PngJob {
    int width, height, colorType, compressionLevel;
    png_bytepp rows;
    png_textp texts;
    int textCount;
};

// libpng reports errors by longjmp; this frame holds no objects with destructors, so jumping back
// into it is safe. Everything it uses is owned by the caller.
bool writePng(png_structp png, png_infop info, const PngJob& job) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_compression_level(png, job.compressionLevel);
    // The bit depth is fixed at 8 per sample, so a 4-channel row of width w takes 4w bytes.
    png_set_IHDR(png, info, static_cast<png_uint_32>(job.width), static_cast<png_uint_32>(job.height), 8,
                 job.colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A zero count skips png_set_text, which also avoids passing the data pointer of an empty
    // vector.
    if (job.textCount > 0) png_set_text(png, info, job.texts, job.textCount);
    png_write_info(png, info);
    // This takes `rows`, which must hold exactly `height` pointers.
    png_write_image(png, job.rows);
    png_write_end(png, info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const std::vector<std::uint8_t>& samples, int width, int height,
                                    const PngOptions& options) {
    if (options.channels != 3 && options.channels != 4) throw std::invalid_argument("PNG needs 3 or 4 channels");
    // A width of 100 with 4 channels gives a stride of 400 bytes.
    const std::size_t stride = static_cast<std::size_t>(width) * options.channels;
    if (width <= 0 || height <= 0 || samples.size() != stride * static_cast<std::size_t>(height))
        throw std::invalid_argument("PNG sample buffer does not match its size");

    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    // libpng only reads the rows; its API just is not const-correct.
    auto* base = const_cast<std::uint8_t*>(samples.data());
    for (int y = 0; y < height; ++y) rows[static_cast<std::size_t>(y)] = base + stride * static_cast<std::size_t>(y);

    // png_text wants non-const char pointers, so the options' strings are copied into these local
    // strings.
    std::vector<std::string> keys, values;
    std::vector<png_text> texts;
    for (const PngText& t : options.texts) {
        keys.push_back(t.key);
        values.push_back(t.text);
    }
    // The entries are built in a second loop, once `keys` and `values` have stopped growing. A
    // reallocation during push_back could move short strings and leave earlier data() pointers
    // dangling.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        png_text entry{};
        entry.compression = PNG_TEXT_COMPRESSION_NONE;
        entry.key = keys[i].data();
        entry.text = values[i].data();
        entry.text_length = values[i].size();
        texts.push_back(entry);
    }

    std::vector<std::uint8_t> out;
    PngWriteHandle handle;
    png_set_write_fn(handle.png(), &out, appendToVector, flushNothing);
    // Four channels select RGBA, and three select RGB.
    const PngJob job{width, height, options.channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                     options.compressionLevel, rows.data(), texts.data(), static_cast<int>(texts.size())};
    if (!writePng(handle.png(), handle.info(), job)) throw std::runtime_error("libpng failed to encode");
    return out;
}

}  // namespace imagegen
