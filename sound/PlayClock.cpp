#include "sound/PlayClock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace snd {

void PlayClock::restart(int framesPerSecond)
{
    *this = PlayClock{};
    mRate = std::max(framesPerSecond, 1);
}

void PlayClock::onBlock(double startFrames, double endFrames, std::int64_t stampNs)
{
    mStart = startFrames;
    mEnd = endFrames;
    mStampNs = stampNs;
    mHasBlock = true;
}

void PlayClock::freeze(std::int64_t nowNs)
{
    mStart = mEnd = framesAt(nowNs);
    mStampNs = nowNs;
    mHasBlock = true;
}

double PlayClock::framesAt(std::int64_t nowNs) const
{
    if (!mHasBlock) {
        return mStart;
    }
    // Before the stamp the block before is still heard; blocks follow each other without a
    // gap, so its frames are this block's line continued backwards.
    const auto elapsedNs = static_cast<double>(nowNs - mStampNs);
    return std::clamp(mStart + elapsedNs * mRate / 1e9, 0.0, mEnd);
}

unsigned PlayClock::readMs(std::int64_t nowNs)
{
    const double ms = std::floor(framesAt(nowNs) * 1000.0 / mRate);
    const auto limit = static_cast<double>(std::numeric_limits<unsigned>::max());
    const auto reading = static_cast<unsigned>(std::clamp(ms, 0.0, limit));
    mLastMs = std::max(mLastMs, reading);
    return mLastMs;
}

} // namespace snd
