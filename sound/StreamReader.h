#pragma once
// Plays one decoder at the output's rate: decodes the source in small chunks as the mix needs
// them (so a block decodes only about its own length) and interpolates linearly between
// neighbouring source frames. Mono is heard on both sides; of more channels the first two.
//
// Threading: used under the system's lock only.

#include "sound/Decoder.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace snd {

class StreamReader {
public:
    static constexpr std::size_t kChunkFrames = 1024;

    // Prepares to play `decoder` from its first frame at `outputRate`, rewinding it first when
    // `rewind` is set. Decodes nothing yet; the first mix does.
    void start(Decoder* decoder, int outputRate, bool rewind);
    // Forgets the decoder; the reader then makes no more frames.
    void detach();

    // Adds up to `frames` stereo frames, times `gain`, into `out`; returns how many it made:
    // fewer than `frames` only at the end of the stream.
    std::size_t mixInto(float* out, std::size_t frames, float gain);

    // Source frames played so far; the stream's length once it has ended.
    double position() const { return static_cast<double>(mBase) + mFraction; }
    int sourceRate() const { return mSourceRate; }
    bool finished() const { return mFinished; }

private:
    using Frame = std::array<float, 2>;
    void prime();
    bool fetch(Frame& frame);
    void advance();

    Decoder* mDecoder = nullptr;
    int mSourceRate = 0;
    int mSourceChannels = 0;
    double mStep = 1.0;
    bool mRewind = false;
    bool mPrimed = false;
    bool mFinished = true;

    std::vector<float> mChunk;
    std::size_t mChunkFrames = 0;
    std::size_t mChunkNext = 0;

    Frame mCurrent{};  // source frame mBase
    Frame mNext{};     // source frame mBase + 1 (mCurrent again past the last frame)
    std::uint64_t mBase = 0;
    double mFraction = 0.0;
    std::optional<std::uint64_t> mLength;  // known once the decoder ran dry
};

} // namespace snd
