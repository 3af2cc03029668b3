#pragma once
// Decoder over libsndfile: WAV, AIFF, FLAC, Ogg Vorbis and the other formats it reads.

#include "sound/Decoder.h"

#include <memory>
#include <sndfile.h>

namespace snd {

class SndfileDecoder final : public Decoder {
public:
    // Null when libsndfile cannot read the file.
    static std::unique_ptr<SndfileDecoder> open(const char* path);

    int sampleRate() const override { return mInfo.samplerate; }
    int channels() const override { return mInfo.channels; }
    std::size_t read(float* out, std::size_t frames) override;
    bool rewind() override;

    struct Closer {
        void operator()(SNDFILE* file) const { sf_close(file); }
    };
    // Made only by open(); public for std::make_unique.
    struct Key {
        explicit Key() = default;
    };
    SndfileDecoder(Key, std::unique_ptr<SNDFILE, Closer> file, SF_INFO info)
        : mFile(std::move(file)), mInfo(info)
    {
    }

private:
    std::unique_ptr<SNDFILE, Closer> mFile;
    SF_INFO mInfo;
};

} // namespace snd
