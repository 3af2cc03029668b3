/*
 * Writes a canvas to a PNG file: writePng opens the file, a PngWriter owns libpng's write and info
 * structures, and writeRows emits the header and every row, top first, as 8-bit RGB. Any libpng
 * error jumps back into writeRows, which returns false so writePng can throw.
 */
#include "tools/contact_sheet/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace contact_sheet {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The write structures, destroyed with the writer.
class PngWriter {
public:
    PngWriter()
    {
        mPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (mPng)
            mInfo = png_create_info_struct(mPng);
        if (!mPng || !mInfo)
            throw std::runtime_error("libpng cannot start a writer");
    }
    // The info struct is passed only if it was created.
    ~PngWriter() { png_destroy_write_struct(&mPng, mInfo ? &mInfo : nullptr); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    png_structp png() const { return mPng; }
    png_infop info() const { return mInfo; }

private:
    png_structp mPng = nullptr;
    png_infop mInfo = nullptr;
};

// libpng reports errors by longjmp; kept apart from any object with a destructor to run.
bool writeRows(PngWriter& writer, std::FILE* file, const Canvas& canvas)
{
    // setjmp returns nonzero when libpng longjmps here after an error, skipping the rest.
    if (setjmp(png_jmpbuf(writer.png())))
        return false;
    png_init_io(writer.png(), file);
    png_set_IHDR(writer.png(), writer.info(), png_uint_32(canvas.width()), png_uint_32(canvas.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer.png(), writer.info());
    for (int y = 0; y < canvas.height(); ++y)
        png_write_row(writer.png(), canvas.row(y));
    png_write_end(writer.png(), nullptr);
    return true;
}

} // namespace

void writePng(const std::filesystem::path& path, const Canvas& canvas)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
    // Declared after the file, so the libpng structures are destroyed before the file closes.
    PngWriter writer;
    if (!writeRows(writer, file.get(), canvas))
        throw std::runtime_error("libpng failed writing " + path.string());
    // Data left in the stdio buffer reaches the file here, where a failure can be seen.
    if (std::fflush(file.get()) != 0)
        throw std::runtime_error("cannot finish " + path.string());
}

} // namespace contact_sheet
