#pragma once
// Decoder over libmpg123: MPEG-1/2 layer I-III (MP3), decoded to 32-bit float.

#include "sound/Decoder.h"

#include <memory>
#include <mpg123.h>

namespace snd {

class Mpg123Decoder final : public Decoder {
public:
    // Null when the file holds no MPEG audio frame that libmpg123 can read.
    static std::unique_ptr<Mpg123Decoder> open(const char* path);

    int sampleRate() const override { return static_cast<int>(mRate); }
    int channels() const override { return mChannels; }
    std::size_t read(float* out, std::size_t frames) override;
    bool rewind() override;

    struct Deleter {
        void operator()(mpg123_handle* handle) const;
    };
    using Handle = std::unique_ptr<mpg123_handle, Deleter>;
    // Made only by open(); public for std::make_unique.
    struct Key {
        explicit Key() = default;
    };
    Mpg123Decoder(Key, Handle handle, long rate, int channels)
        : mHandle(std::move(handle)), mRate(rate), mChannels(channels)
    {
    }

private:
    Handle mHandle;
    long mRate;
    int mChannels;
};

} // namespace snd
