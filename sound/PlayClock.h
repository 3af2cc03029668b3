#pragma once
// The position of one playback as heard, worked out from the blocks handed to the output.
//
// Each block records where the stream stood at the block's first frame and where the block left
// it, stamped with the time that first frame is heard (which may lie ahead). The position is
// extrapolated at the stream's rate from the latest stamp, forwards or backwards, capped at what
// the block handed over, so readings are smooth frame to frame although blocks arrive in lumps;
// readings never run backwards.
//
// Threading: used under the system's lock only.

#include <cstdint>

namespace snd {

class PlayClock {
public:
    // A new playback of a stream of `framesPerSecond`, at its first frame, nothing handed yet.
    void restart(int framesPerSecond);
    // A block took the stream from `startFrames` to `endFrames` (equal when paused).
    void onBlock(double startFrames, double endFrames, std::int64_t stampNs);
    // The playback ended early: it stays where it is heard at `nowNs`.
    void freeze(std::int64_t nowNs);

    // Source frames heard at `nowNs`.
    double framesAt(std::int64_t nowNs) const;
    // True while frames handed over are still to be heard at `nowNs`.
    bool sounding(std::int64_t nowNs) const { return framesAt(nowNs) < mEnd; }
    // Milliseconds heard at `nowNs`, never less than the previous reading.
    unsigned readMs(std::int64_t nowNs);

private:
    int mRate = 1;
    double mStart = 0.0;
    double mEnd = 0.0;
    std::int64_t mStampNs = 0;
    bool mHasBlock = false;
    unsigned mLastMs = 0;
};

} // namespace snd
