/*
 * Stamps each block by chaining it to the end of the block before, and re-anchors to the request
 * only when that end falls outside the window.
 */
#include "sound/BlockTimeline.h"

#include <algorithm>
#include <cmath>

namespace snd {

BlockTimeline::BlockTimeline(int sampleRate, std::int64_t initialAheadNs,
                             std::int64_t minAheadNs, std::int64_t maxAheadNs)
    : mRate(sampleRate), mInitialAhead(initialAheadNs), mMinAhead(minAheadNs),
      mMaxAhead(std::max(maxAheadNs, minAheadNs))
{
}

std::int64_t BlockTimeline::stamp(std::int64_t requestNs, std::size_t frames)
{
    // With a request at 10 ms and a window of 5 to 20 ms, a previous end at 18 ms stands, and one
    // at 40 ms clamps to 30 ms.
    const std::int64_t start =
        mHeardEndNs ? std::clamp(*mHeardEndNs, requestNs + mMinAhead, requestNs + mMaxAhead)
                    : requestNs + mInitialAhead;
    if (!mHeardEndNs || start != *mHeardEndNs) {
        // A jump breaks the chain, so the fraction carried from earlier blocks no longer belongs
        // to it.
        mRemainderNs = 0.0;
    }
    const double lengthNs = static_cast<double>(frames) * 1e9 / mRate + mRemainderNs;
    const double whole = std::floor(lengthNs);
    mRemainderNs = lengthNs - whole;
    mHeardEndNs = start + static_cast<std::int64_t>(whole);
    return start;
}

} // namespace snd
