/*
 * Encodes an 8-bit RGB buffer as JPEG into memory through libjpeg. encodeJpeg checks its input,
 * sets up a destination that libjpeg fills one 64 KiB chunk at a time, and runs compress under
 * setjmp. libjpeg calls startChunk when compression starts, flushFullChunk each time the chunk
 * fills and flushLastChunk at the finish. Any libjpeg error goes through jumpOnError back to
 * compress, which returns false, and encodeJpeg turns that into std::runtime_error.
 */
#include "encode/JpegEncoder.h"

// jpeglib.h needs FILE and size_t declared first.
#include <cstdio>
#include <csetjmp>

#include <jpeglib.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace imagegen {
namespace {

// Keeps the jump buffer next to the error manager, so a callback that only has cinfo->err can find
// where to jump.
struct ErrorJump {
    jpeg_error_mgr manager;  // first member: libjpeg hands back a pointer to it
    std::jmp_buf jump;
};

// Installed as error_exit. It never returns, and the value 1 makes the setjmp in compress report
// failure.
void jumpOnError(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<ErrorJump*>(cinfo->err)->jump, 1); }

// Collects the compressed stream in a vector, one fixed-size chunk at a time.
struct VectorDestination {
    jpeg_destination_mgr manager;  // first member, as above
    std::vector<std::uint8_t>* out;
    std::array<JOCTET, 1 << 16> chunk;
};

// Serves as init_destination, and also rearms the whole chunk after each flush.
void startChunk(j_compress_ptr cinfo) {
    auto* dest = reinterpret_cast<VectorDestination*>(cinfo->dest);
    dest->manager.next_output_byte = dest->chunk.data();
    dest->manager.free_in_buffer = dest->chunk.size();
}

// libjpeg calls this only when free_in_buffer has reached zero, so the whole chunk is full and is
// appended as is. Returning TRUE tells libjpeg the buffer was emptied, not suspended.
boolean flushFullChunk(j_compress_ptr cinfo) {
    auto* dest = reinterpret_cast<VectorDestination*>(cinfo->dest);
    try {
        dest->out->insert(dest->out->end(), dest->chunk.begin(), dest->chunk.end());
    } catch (...) {
        // A failed append is routed into error_exit, so it leaves through the same longjmp as any
        // libjpeg error.
        cinfo->err->error_exit(reinterpret_cast<j_common_ptr>(cinfo));
    }
    startChunk(cinfo);
    return TRUE;
}

void flushLastChunk(j_compress_ptr cinfo) {
    auto* dest = reinterpret_cast<VectorDestination*>(cinfo->dest);
    // This counts only the bytes actually written. With 1000 bytes still free, 65536 - 1000 =
    // 64536 bytes are appended.
    const std::size_t used = dest->chunk.size() - dest->manager.free_in_buffer;
    try {
        dest->out->insert(dest->out->end(), dest->chunk.begin(), dest->chunk.begin() + static_cast<long>(used));
    } catch (...) {
        cinfo->err->error_exit(reinterpret_cast<j_common_ptr>(cinfo));
    }
}

// Owns the compressor; its error manager jumps instead of exiting the process.
class JpegCompressor {
public:
    // libjpeg needs cinfo.err to be set before jpeg_create_compress runs.
    JpegCompressor() {
        cinfo_.err = jpeg_std_error(&error_.manager);
        error_.manager.error_exit = jumpOnError;
        jpeg_create_compress(&cinfo_);
    }
    ~JpegCompressor() { jpeg_destroy_compress(&cinfo_); }
    JpegCompressor(const JpegCompressor&) = delete;
    JpegCompressor& operator=(const JpegCompressor&) = delete;

    jpeg_compress_struct& info() { return cinfo_; }
    std::jmp_buf& onError() { return error_.jump; }

private:
    ErrorJump error_{};
    jpeg_compress_struct cinfo_{};
};

// Plain pointers and integers only, so the frame that calls setjmp holds nothing with a
// destructor.
struct JpegJob {
    const std::uint8_t* rgb;
    int width, height, quality;
    bool progressive;
    const std::string* comment;
};

// The frame that calls setjmp holds only trivial locals, so a longjmp back into it is safe.
bool compress(JpegCompressor& compressor, VectorDestination& dest, const JpegJob& job) {
    jpeg_compress_struct& cinfo = compressor.info();
    // setjmp returns 0 on the first pass and nonzero after jumpOnError.
    if (setjmp(compressor.onError())) return false;
    cinfo.dest = &dest.manager;
    cinfo.image_width = static_cast<JDIMENSION>(job.width);
    cinfo.image_height = static_cast<JDIMENSION>(job.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // TRUE keeps the quantisation table entries within the baseline range.
    jpeg_set_quality(&cinfo, job.quality, TRUE);
    cinfo.dct_method = JDCT_ISLOW;
    // Builds Huffman tables for this image, at the cost of an extra pass over the data.
    cinfo.optimize_coding = TRUE;
    // This must come after jpeg_set_defaults, which would otherwise reset the scan script.
    if (job.progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    // libjpeg accepts markers only between jpeg_start_compress and the first scanline.
    if (!job.comment->empty())
        jpeg_write_marker(&cinfo, JPEG_COM, reinterpret_cast<const JOCTET*>(job.comment->data()),
                          static_cast<unsigned int>(job.comment->size()));
    // A 1920-pixel-wide image gives a stride of 5760 bytes.
    const std::size_t stride = static_cast<std::size_t>(job.width) * 3;
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg only reads the row; its API just is not const-correct.
        JSAMPROW row = const_cast<JSAMPLE*>(job.rgb + stride * cinfo.next_scanline);
        // One row goes in per call, and each call advances next_scanline.
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    return true;
}

}  // namespace

std::vector<std::uint8_t> encodeJpeg(const std::vector<std::uint8_t>& rgb, int width, int height,
                                     const JpegOptions& options) {
    // A 4 by 2 image must supply exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<std::size_t>(width) * height * 3)
        throw std::invalid_argument("JPEG sample buffer does not match its size");
    // 65533 is the largest marker length field of 65535 minus the field's own 2 bytes.
    if (options.comment.size() > 65533) throw std::invalid_argument("JPEG comment too long for one marker");

    std::vector<std::uint8_t> out;
    // Allocated on the heap to keep the 64 KiB chunk off the stack.
    auto dest = std::make_unique<VectorDestination>();
    dest->manager.init_destination = startChunk;
    dest->manager.empty_output_buffer = flushFullChunk;
    dest->manager.term_destination = flushLastChunk;
    dest->out = &out;

    JpegCompressor compressor;
    const JpegJob job{rgb.data(), width, height, options.quality, options.progressive, &options.comment};
    if (!compress(compressor, *dest, job)) throw std::runtime_error("libjpeg failed to encode");
    return out;
}

}  // namespace imagegen
