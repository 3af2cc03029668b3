#pragma once
// An output whose clock the test drives, linked into test executables in place of the device.
//
// Nothing happens on its own: advance(d) pulls exactly d of frames through the mixer, in blocks
// of 20 ms, each stamped with the virtual clock, and then moves the clock on by d. So a test
// plays a stream as fast as the decoders run (minutes of music in about a second), the
// positions it reads are exact, and what was mixed can be inspected sample by sample.
//
// Threading: one thread, the test's, which then stands for the device's thread too.

#include "sound/Output.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace snd::testing {

class DrivenOutput final : public Output {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr std::size_t kBlockFrames = 960;

    // The output of the system opened last; null once it has been closed.
    static DrivenOutput* current();

    DrivenOutput();
    ~DrivenOutput() override;
    DrivenOutput(const DrivenOutput&) = delete;
    DrivenOutput& operator=(const DrivenOutput&) = delete;

    // Mixes `duration` worth of frames (when started) and moves the clock on by as much.
    void advance(std::chrono::milliseconds duration);
    // The interleaved stereo samples mixed by the latest advance.
    std::span<const float> lastMixed() const { return mMixed; }
    bool running() const { return static_cast<bool>(mPull); }

    int sampleRate() const override { return kSampleRate; }
    std::int64_t nowNs() const override;
    bool start(PullFn pull) override;
    void stop() override;

private:
    std::uint64_t mFrames = 0;  // the virtual clock, in frames since the output opened
    PullFn mPull;
    std::vector<float> mMixed;
};

} // namespace snd::testing
