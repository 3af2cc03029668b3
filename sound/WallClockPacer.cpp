#include "sound/WallClockPacer.h"

#include <algorithm>

namespace snd {

WallClockPacer::WallClockPacer(int sampleRate, std::size_t leadFrames, std::size_t maxFrames)
    : mRate(sampleRate), mLead(leadFrames), mMax(std::max(maxFrames, leadFrames))
{
}

std::size_t WallClockPacer::framesDue(std::int64_t nowNs)
{
    if (!mOriginNs) {
        mOriginNs = nowNs;
    }
    const auto elapsedNs = static_cast<std::uint64_t>(std::max<std::int64_t>(nowNs - *mOriginNs, 0));
    // Split so that hours of elapsed time cannot overflow the product.
    const std::uint64_t seconds = elapsedNs / 1'000'000'000u;
    const std::uint64_t remainderNs = elapsedNs % 1'000'000'000u;
    const auto rate = static_cast<std::uint64_t>(mRate);
    const std::uint64_t target = seconds * rate + remainderNs * rate / 1'000'000'000u + mLead;
    if (target <= mHanded) {
        return 0;
    }
    const std::uint64_t due = target - mHanded;
    if (due > mMax) {
        mHanded = target;
        return mMax;
    }
    mHanded = target;
    return static_cast<std::size_t>(due);
}

} // namespace snd
