#pragma once
// When the blocks handed to a device are heard. A device plays its blocks back to back, some
// time after it asks for them, and it asks on a thread whose wake-ups jitter by milliseconds.
// So a block is heard right after the block before it, as long as that falls within a window
// after the request; only outside it (an underrun, or a device clock that drifted) does the
// timeline re-anchor to the request's time. Stamping blocks this way keeps the play clock smooth
// through late or early requests.
//
// Threading: one thread (the output's).

#include <cstddef>
#include <cstdint>
#include <optional>

namespace snd {

class BlockTimeline {
public:
    // The first block is heard `initialAheadNs` after it is asked for, later ones between
    // `minAheadNs` and `maxAheadNs` after theirs.
    BlockTimeline(int sampleRate, std::int64_t initialAheadNs, std::int64_t minAheadNs,
                  std::int64_t maxAheadNs);

    // A block of `frames` asked for at `requestNs`: the time its first frame is heard.
    std::int64_t stamp(std::int64_t requestNs, std::size_t frames);

private:
    int mRate;
    std::int64_t mInitialAhead;
    std::int64_t mMinAhead;
    std::int64_t mMaxAhead;
    std::optional<std::int64_t> mHeardEndNs;  // when the last block handed ends
    double mRemainderNs = 0.0;                // sub-nanosecond part of the block lengths
};

} // namespace snd
