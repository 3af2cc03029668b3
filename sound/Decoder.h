#pragma once
// An incremental decoder of one open sound file to float frames.
//
// Threading: one thread at a time. The mixer opens a decoder on the caller's thread and then
// reads it on the output's thread, handing it over under the system's lock.

#include "sound/Result.h"

#include <cstddef>
#include <memory>

namespace snd {

class Decoder {
public:
    virtual ~Decoder() = default;

    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
    // Reads up to `frames` interleaved frames into `out` (room for frames * channels() floats);
    // returns how many it read, 0 at the end of the stream or on a read error.
    virtual std::size_t read(float* out, std::size_t frames) = 0;
    // Goes back to the first frame; false when the file cannot seek.
    virtual bool rewind() = 0;
};

struct DecoderOpening {
    std::unique_ptr<Decoder> decoder;  // null unless result is OK
    Result result = OK;
};

// Opens `path` and reads its header only. The format is told by the file's first bytes, else
// by its extension: MPEG audio through libmpg123, everything else through libsndfile.
DecoderOpening openDecoder(const char* path);

} // namespace snd
