#pragma once
// Meters frames by a clock, for an output whose own pacing cannot be trusted. SDL's dummy
// driver, for one, sleeps whole milliseconds per block and so asks for blocks about 1 % too
// often; pulling what the clock says is due, and stamping it with the time the clock says it is
// heard, keeps the music clock on real time.
//
// Threading: one thread (the output's).

#include <cstddef>
#include <cstdint>
#include <optional>

namespace snd {

class WallClockPacer {
public:
    // `leadFrames` are handed over ahead of the clock (one block, so that a block covers the
    // time until the next request); at most `maxFrames` go in one call, so a backlog after a
    // stall is caught up over the following calls.
    WallClockPacer(int sampleRate, std::size_t leadFrames, std::size_t maxFrames);

    struct Block {
        std::size_t frames;
        std::int64_t heardAtNs;  // when its first frame is heard: the paced device plays frame
                                 // n at the first call's time plus n / rate
    };
    // The block to hand over at `nowNs`; the first call starts the clock.
    Block due(std::int64_t nowNs);

private:
    int mRate;
    std::size_t mLead;
    std::size_t mMax;
    std::optional<std::int64_t> mOriginNs;
    std::uint64_t mHanded = 0;
};

} // namespace snd
