/*
 * Counts the frames handed since the first call and compares them with the frames the clock says
 * are due plus the lead; the difference, capped at mMax, is the next block, stamped with when its
 * first frame would be heard.
 */
#include "sound/WallClockPacer.h"

#include <algorithm>

namespace snd {

namespace {

constexpr std::uint64_t kNsPerSecond = 1'000'000'000u;

} // namespace

WallClockPacer::WallClockPacer(int sampleRate, std::size_t leadFrames, std::size_t maxFrames)
    : mRate(sampleRate), mLead(leadFrames), mMax(std::max(maxFrames, leadFrames))
{
}

WallClockPacer::Block WallClockPacer::due(std::int64_t nowNs)
{
    if (!mOriginNs) {
        mOriginNs = nowNs;
    }
    const auto rate = static_cast<std::uint64_t>(mRate);
    const auto elapsedNs = static_cast<std::uint64_t>(std::max<std::int64_t>(nowNs - *mOriginNs, 0));
    // Split so that hours of elapsed time cannot overflow the products.
    const std::uint64_t target = elapsedNs / kNsPerSecond * rate +
                                 elapsedNs % kNsPerSecond * rate / kNsPerSecond + mLead;
    // Taken before mHanded grows, so it is the new block's first frame: at 48000 Hz with 24000
    // handed it lies 500 000 000 ns after the origin.
    const std::uint64_t heardAt = mHanded / rate * kNsPerSecond + mHanded % rate * kNsPerSecond / rate;
    // When the clock is not yet past what was handed, the block is empty.
    const std::uint64_t frames = target > mHanded ? std::min<std::uint64_t>(target - mHanded, mMax) : 0;
    mHanded += frames;
    return {static_cast<std::size_t>(frames), *mOriginNs + static_cast<std::int64_t>(heardAt)};
}

} // namespace snd
