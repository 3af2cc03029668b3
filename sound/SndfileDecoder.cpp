/*
 * Wraps a libsndfile handle as a Decoder: open reads and checks the header, read pulls interleaved
 * float frames, and rewind seeks back to frame 0.
 */
#include "sound/SndfileDecoder.h"

namespace snd {

std::unique_ptr<SndfileDecoder> SndfileDecoder::open(const char* path)
{
    SF_INFO info{};
    std::unique_ptr<SNDFILE, Closer> file(sf_open(path, SFM_READ, &info));
    // A file that libsndfile opens but reports with no positive rate or channel count is refused,
    // so callers never see a zero rate or channel count.
    if (!file || info.samplerate <= 0 || info.channels <= 0) {
        return nullptr;
    }
    return std::make_unique<SndfileDecoder>(Key{}, std::move(file), info);
}

std::size_t SndfileDecoder::read(float* out, std::size_t frames)
{
    const sf_count_t got = sf_readf_float(mFile.get(), out, static_cast<sf_count_t>(frames));
    // libsndfile's negative error counts are reported as zero frames, which the reader takes as
    // the end of the stream.
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

bool SndfileDecoder::rewind()
{
    return sf_seek(mFile.get(), 0, SEEK_SET) == 0;
}

} // namespace snd
