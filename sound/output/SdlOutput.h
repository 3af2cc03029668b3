#pragma once
// The real output: SDL audio, stereo float at the device's rate, on std::chrono::steady_clock.
// Blocks are stamped by a BlockTimeline, from the time SDL asks for them. On the dummy driver
// the block SDL asks for goes nowhere, so the mixer is pulled and stamped as a WallClockPacer
// says instead of by SDL's own pacing.
//
// Threading as for Output; pull runs on SDL's audio thread under SDL's device lock.

#include "sound/BlockTimeline.h"
#include "sound/Output.h"
#include "sound/WallClockPacer.h"
#include "sound/output/SdlAudioDevice.h"

#include <memory>
#include <optional>
#include <vector>

namespace snd {

class SdlOutput final : public Output {
public:
    // Made only by openOutput; public for std::make_unique.
    struct Key {
        explicit Key() = default;
    };
    explicit SdlOutput(Key) {}
    ~SdlOutput() override;
    SdlOutput(const SdlOutput&) = delete;
    SdlOutput& operator=(const SdlOutput&) = delete;

    // False when no device opens.
    bool open(const OutputRequest& request);

    int sampleRate() const override { return mRate; }
    std::int64_t nowNs() const override;
    bool start(PullFn pull) override;
    void stop() override;

private:
    static void fillThunk(void* self, Uint8* stream, int length);
    void fill(float* samples, std::size_t frames);

    std::unique_ptr<SdlAudioDevice> mDevice;
    int mRate = 0;
    PullFn mPull;
    std::optional<BlockTimeline> mTimeline;
    std::optional<WallClockPacer> mPacer;
    std::vector<float> mScratch;  // where the dummy driver's frames are mixed
};

} // namespace snd
