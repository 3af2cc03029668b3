/*
 * Decodes PNG and JPEG bytes held in memory with libpng and libjpeg, then measures the samples.
 * Each decoder reads the header first and fills the header fields of PngFile or JpegFile. It then
 * sizes the sample buffer from those fields and decodes the rows into it. A file the probe does
 * not decode (an interlaced or non-8-bit PNG, or a JPEG without three components) comes back with
 * empty samples. Library errors longjmp into small functions that hold setjmp; those return false,
 * and the caller throws std::runtime_error.
 */
#include "ImageProbe.h"

#include <png.h>

// jpeglib.h needs FILE and size_t declared first.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace imageprobe {

// Throws when the file cannot be opened; an empty file gives an empty vector.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool hasPngSignature(const std::vector<std::uint8_t>& bytes) {
    // png_sig_cmp compares the 8 signature bytes from offset 0. The size check keeps it from
    // reading past a shorter vector.
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

bool hasJpegSignature(const std::vector<std::uint8_t>& bytes) {
    // FF D8 is the start-of-image marker. The third byte must be FF because it starts the next
    // marker.
    return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

int findFrameMarker(const std::vector<std::uint8_t>& bytes) {
    std::size_t at = 2;  // after SOI
    // Each step needs a marker's two bytes plus its two-byte big-endian length. For example, after
    // FF D8, an APP0 segment FF E0 00 10 moves at from 2 to 2 + 2 + 16 = 20, since the length
    // counts itself but not the marker.
    while (at + 4 <= bytes.size()) {
        // Any byte other than FF where a marker should start ends the walk with 0.
        if (bytes[at] != 0xff) return 0;
        const int code = bytes[at + 1];
        // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
        if (code >= 0xc0 && code <= 0xcf && code != 0xc4 && code != 0xc8 && code != 0xcc) return code;
        if (code == 0xda) return 0;  // scan data before any frame header
        at += 2 + ((static_cast<std::size_t>(bytes[at + 2]) << 8) | bytes[at + 3]);
    }
    return 0;
}

namespace {

// Owns the libpng read struct and two info structs, one for the header and one for chunks after
// the image data, and frees all three on destruction. It cannot be copied because it owns these
// pointers.
class PngReadHandle {
public:
    PngReadHandle() {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (png_ == nullptr) throw std::runtime_error("png_create_read_struct failed");
        info_ = png_create_info_struct(png_);
        end_ = png_create_info_struct(png_);
        // A partial allocation is freed here before throwing, because the destructor does not run
        // when the constructor throws.
        if (info_ == nullptr || end_ == nullptr) {
            png_destroy_read_struct(&png_, &info_, &end_);
            throw std::runtime_error("png_create_info_struct failed");
        }
    }
    ~PngReadHandle() { png_destroy_read_struct(&png_, &info_, &end_); }
    PngReadHandle(const PngReadHandle&) = delete;
    PngReadHandle& operator=(const PngReadHandle&) = delete;

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }
    png_infop end() const { return end_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    png_infop end_ = nullptr;
};

// A cursor over a byte vector that libpng reads through readFromMemory. The vector must outlive
// decoding.
struct MemoryReader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t offset;
};

// png_error does not return; it jumps to the caller's setjmp. So a read past the end never reaches
// copy_n, and offset stays unchanged.
void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (reader->offset + length > reader->bytes->size()) png_error(png, "read past the end of the file");
    std::copy_n(reader->bytes->data() + reader->offset, length, out);
    reader->offset += length;
}

// Reads the header, then the rows into `samples` (sized by the caller from a first pass that
// only reads the header). The setjmp frame holds only trivial locals.
bool readPngHeader(PngReadHandle& h, MemoryReader& reader) {
    // On a header error libpng jumps back here, setjmp returns nonzero and the function returns
    // false.
    if (setjmp(png_jmpbuf(h.png()))) return false;
    png_set_read_fn(h.png(), &reader, readFromMemory);
    png_read_info(h.png(), h.info());
    return true;
}

// Reads all rows through the caller's row pointers. It then reads the chunks after the image data
// into the end info struct, where a trailing tIME or text chunk can sit. An error returns false,
// the same way as the header read.
bool readPngRows(PngReadHandle& h, png_bytepp rows) {
    if (setjmp(png_jmpbuf(h.png()))) return false;
    png_read_image(h.png(), rows);
    png_read_end(h.png(), h.end());
    return true;
}

// Appends rather than replaces, so calls for the header and end structs keep both sets. Copying by
// text_length keeps an embedded zero byte.
void collectTexts(png_structp png, png_infop info, std::vector<std::pair<std::string, std::string>>& out) {
    png_textp texts = nullptr;
    int count = 0;
    png_get_text(png, info, &texts, &count);
    for (int i = 0; i < count; ++i) out.emplace_back(texts[i].key, std::string(texts[i].text, texts[i].text_length));
}

// Pairs libjpeg's error manager with a jump target, so an error returns to the caller's setjmp
// instead of ending the process.
struct ErrorJump {
    jpeg_error_mgr manager;  // first member: libjpeg hands back a pointer to it
    std::jmp_buf jump;
};

// The cast is valid because manager is the first member: cinfo->err points at the start of the
// ErrorJump.
void jumpOnError(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<ErrorJump*>(cinfo->err)->jump, 1); }

// Owns one libjpeg decompressor. Its error manager is installed in cinfo_.err before
// jpeg_create_decompress runs, and the destructor releases the decompressor.
class JpegDecompressor {
public:
    JpegDecompressor() {
        cinfo_.err = jpeg_std_error(&error_.manager);
        error_.manager.error_exit = jumpOnError;
        jpeg_create_decompress(&cinfo_);
    }
    ~JpegDecompressor() { jpeg_destroy_decompress(&cinfo_); }
    JpegDecompressor(const JpegDecompressor&) = delete;
    JpegDecompressor& operator=(const JpegDecompressor&) = delete;

    jpeg_decompress_struct& info() { return cinfo_; }
    std::jmp_buf& onError() { return error_.jump; }

private:
    ErrorJump error_{};
    jpeg_decompress_struct cinfo_{};
};

bool readJpegHeader(JpegDecompressor& d, const std::vector<std::uint8_t>& bytes) {
    jpeg_decompress_struct& cinfo = d.info();
    // When jumpOnError fires, control lands here with setjmp returning 1, and the function returns
    // false.
    if (setjmp(d.onError())) return false;
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    // Markers must be registered for saving before jpeg_read_header. COM and APP1..APP15 are kept
    // up to 0xffff bytes, the most a segment can hold; APP0 is not saved.
    jpeg_save_markers(&cinfo, JPEG_COM, 0xffff);
    for (int m = 1; m < 16; ++m) jpeg_save_markers(&cinfo, JPEG_APP0 + m, 0xffff);
    jpeg_read_header(&cinfo, TRUE);
    return true;
}

bool readJpegPixels(JpegDecompressor& d, std::uint8_t* out, std::size_t stride) {
    jpeg_decompress_struct& cinfo = d.info();
    if (setjmp(d.onError())) return false;
    // The colour space must be set before jpeg_start_decompress. JCS_RGB makes every output row
    // width * 3 bytes, which matches the stride decodeJpeg passes in.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    // jpeg_read_scanlines may return no line on a call. Recomputing the row from output_scanline
    // on each pass keeps every row at its own offset.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

}  // namespace

// Only a header error or a row error throws. Other unexpected formats return with their header
// fields set so the tests can report them.
PngFile decodePng(const std::vector<std::uint8_t>& bytes) {
    PngReadHandle h;
    MemoryReader reader{&bytes, 0};
    if (!readPngHeader(h, reader)) throw std::runtime_error("libpng rejected the header");
    PngFile file;
    file.image.width = static_cast<int>(png_get_image_width(h.png(), h.info()));
    file.image.height = static_cast<int>(png_get_image_height(h.png(), h.info()));
    file.image.channels = png_get_channels(h.png(), h.info());
    file.bitDepth = png_get_bit_depth(h.png(), h.info());
    file.colorType = png_get_color_type(h.png(), h.info());
    file.interlace = png_get_interlace_type(h.png(), h.info());
    // Interlaced or 16-bit files are reported as such by the header fields and not decoded.
    if (file.interlace != PNG_INTERLACE_NONE || file.bitDepth != 8) return file;
    // No transforms are set, so for 8-bit data the row size is width * channels. For example, a
    // 256-wide RGBA image has 1024-byte rows, the layout DecodedImage::at assumes.
    const std::size_t stride = png_get_rowbytes(h.png(), h.info());
    file.image.samples.resize(stride * static_cast<std::size_t>(file.image.height));
    std::vector<png_bytep> rows(static_cast<std::size_t>(file.image.height));
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = file.image.samples.data() + stride * y;
    if (!readPngRows(h, rows.data())) throw std::runtime_error("libpng rejected the image data");
    // tIME may come before or after the image data, so both info structs are checked. Texts are
    // gathered from both as well, header texts first.
    file.hasTimeChunk = png_get_valid(h.png(), h.info(), PNG_INFO_tIME) != 0 || png_get_valid(h.png(), h.end(), PNG_INFO_tIME) != 0;
    collectTexts(h.png(), h.info(), file.texts);
    collectTexts(h.png(), h.end(), file.texts);
    return file;
}

JpegFile decodeJpeg(const std::vector<std::uint8_t>& bytes) {
    JpegDecompressor d;
    if (!readJpegHeader(d, bytes)) throw std::runtime_error("libjpeg rejected the header");
    jpeg_decompress_struct& cinfo = d.info();
    JpegFile file;
    file.image.width = static_cast<int>(cinfo.image_width);
    file.image.height = static_cast<int>(cinfo.image_height);
    file.image.channels = 3;
    file.components = cinfo.num_components;
    file.precision = cinfo.data_precision;
    file.ycbcr = cinfo.jpeg_color_space == JCS_YCbCr;
    file.progressive = cinfo.progressive_mode != 0;
    // The frame marker is read from the bytes without libjpeg, so it can be checked against
    // progressive_mode.
    file.frameMarker = findFrameMarker(bytes);
    for (jpeg_saved_marker_ptr m = cinfo.marker_list; m != nullptr; m = m->next) {
        // Only COM and APP1..APP15 were saved, so every other entry in the list is an APPn segment
        // beyond APP0.
        if (m->marker == JPEG_COM) file.comments.emplace_back(reinterpret_cast<const char*>(m->data), m->data_length);
        else ++file.appMarkersBeyondJfif;
    }
    // A file without three components keeps empty samples, as the PNG path does for formats it
    // does not decode.
    if (file.components != 3) return file;
    const std::size_t stride = static_cast<std::size_t>(file.image.width) * 3;
    file.image.samples.resize(stride * static_cast<std::size_t>(file.image.height));
    if (!readJpegPixels(d, file.image.samples.data(), stride)) throw std::runtime_error("libjpeg rejected the image data");
    return file;
}

// Computes the population standard deviation as sqrt(mean of squares minus squared mean). The max
// with 0 absorbs a tiny negative from rounding. For example, samples 0 and 255 give mean 127.5 and
// spread 127.5, and an empty image gives 0.
double sampleSpread(const DecodedImage& image) {
    if (image.samples.empty()) return 0.0;
    double sum = 0, sumSquares = 0;
    for (const std::uint8_t s : image.samples) {
        sum += s;
        sumSquares += static_cast<double>(s) * s;
    }
    const double n = static_cast<double>(image.samples.size());
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, sumSquares / n - mean * mean));
}

// along is the number of lines compared (columns when acrossColumns is true) and span is the
// number of samples per line. interior averages the along - 1 adjacent pairs, and the
// last-to-first difference is divided by it. The 1e-9 floor keeps a flat picture from dividing by
// zero. For example, an interior average of 4 and a wrap difference of 6 give 1.5.
double seamRatio(const DecodedImage& image, bool acrossColumns) {
    const int along = acrossColumns ? image.width : image.height;
    const int span = acrossColumns ? image.height : image.width;
    // sample reads line a at position s, swapping the roles of x and y when rows are compared.
    auto sample = [&](int a, int s, int c) { return acrossColumns ? image.at(a, s, c) : image.at(s, a, c); };
    auto lineDifference = [&](int a, int b) {
        double total = 0;
        for (int s = 0; s < span; ++s)
            for (int c = 0; c < image.channels; ++c) total += std::abs(sample(a, s, c) - sample(b, s, c));
        return total / (static_cast<double>(span) * image.channels);
    };
    double interior = 0;
    for (int a = 0; a + 1 < along; ++a) interior += lineDifference(a, a + 1);
    interior /= static_cast<double>(along - 1);
    return lineDifference(along - 1, 0) / std::max(interior, 1e-9);
}

}  // namespace imageprobe
