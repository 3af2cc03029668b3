/*
 * start resets all state without decoding; the first mixInto primes the current and next source
 * frames. Each output frame adds mStep to mFraction, and advance runs whenever it crosses a whole
 * source frame. fetch refills a chunk of up to kChunkFrames frames once the current one is used
 * up. The length becomes known the first time the decoder returns nothing, and the position then
 * rests on it.
 */
#include "sound/StreamReader.h"

namespace snd {

void StreamReader::start(Decoder* decoder, int outputRate, bool rewind)
{
    mDecoder = decoder;
    mSourceRate = decoder->sampleRate();
    mSourceChannels = decoder->channels();
    // Source frames per output frame: a 44100 Hz file on a 48000 Hz output steps 0.91875, so some
    // source frames are heard twice, interpolated.
    mStep = static_cast<double>(mSourceRate) / static_cast<double>(outputRate);
    mRewind = rewind;
    mPrimed = false;
    mFinished = false;
    mChunk.assign(kChunkFrames * static_cast<std::size_t>(mSourceChannels), 0.0f);
    mChunkFrames = 0;
    mChunkNext = 0;
    mCurrent = {};
    mNext = {};
    mBase = 0;
    mFraction = 0.0;
    mLength.reset();
}

void StreamReader::detach()
{
    mDecoder = nullptr;
    mFinished = true;
}

bool StreamReader::fetch(Frame& frame)
{
    if (mChunkNext == mChunkFrames) {
        mChunkFrames = mDecoder->read(mChunk.data(), kChunkFrames);
        mChunkNext = 0;
        if (mChunkFrames == 0) {
            // A read of zero frames ends the stream; mChunkFrames stays 0, so a later call reads
            // again.
            return false;
        }
    }
    const float* source = &mChunk[mChunkNext * static_cast<std::size_t>(mSourceChannels)];
    // Mono is copied to both sides; channels past the second are skipped by the stride.
    frame = {source[0], mSourceChannels > 1 ? source[1] : source[0]};
    ++mChunkNext;
    return true;
}

void StreamReader::prime()
{
    mPrimed = true;
    if (mRewind && !mDecoder->rewind()) {
        mLength = 0;
        mFinished = true;
        return;
    }
    if (!fetch(mCurrent)) {
        mLength = 0;
        mFinished = true;
        return;
    }
    // A stream of one frame: mNext repeats it, so the interpolation stays flat.
    if (!fetch(mNext)) {
        mLength = 1;
        mNext = mCurrent;
    }
}

// Steps one source frame on; at the stream's end the position rests on its length.
void StreamReader::advance()
{
    ++mBase;
    if (mLength && mBase >= *mLength) {
        mBase = *mLength;
        mFraction = 0.0;
        mFinished = true;
        return;
    }
    mCurrent = mNext;
    if (!fetch(mNext)) {
        // The frame just moved into mCurrent was the last, so the length is mBase + 1; the next
        // advance then reaches it and finishes.
        mLength = mBase + 1;
        mNext = mCurrent;
    }
}

std::size_t StreamReader::mixInto(float* out, std::size_t frames, float gain)
{
    if (mDecoder == nullptr) {
        return 0;
    }
    if (!mPrimed) {
        prime();
    }
    std::size_t made = 0;
    while (made < frames && !mFinished) {
        const auto t = static_cast<float>(mFraction);
        out[2 * made] += gain * (mCurrent[0] + (mNext[0] - mCurrent[0]) * t);
        out[2 * made + 1] += gain * (mCurrent[1] + (mNext[1] - mCurrent[1]) * t);
        ++made;
        mFraction += mStep;
        // A loop, not an if, so that a step above 1 (96000 Hz into 48000 Hz gives 2) skips source
        // frames.
        while (mFraction >= 1.0 && !mFinished) {
            mFraction -= 1.0;
            advance();
        }
    }
    return made;
}

} // namespace snd
