#pragma once
// The seam between the mixer and a device. snd links no output of its own: an executable links
// exactly one library that defines openOutput (snd_output_device for the real device, a test
// double in the tests).

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace snd {

// Fills `frames` (interleaved stereo floats) with the next block; `stampNs` is when the block's
// first frame is heard, on the output's clock (nowNs); it may lie ahead of now. Called on the
// output's own thread.
using PullFn = std::function<void(std::span<float> frames, std::int64_t stampNs)>;

struct OutputRequest {
    int sampleRate = 48000;
    int blockFrames = 1024;
};

// An output device. Threading: start, stop and the destructor run on the thread that owns the
// output; pull runs on the output's thread between start and stop, never after stop returns;
// nowNs and sampleRate may be called from any thread.
class Output {
public:
    virtual ~Output() = default;

    // The device's rate, which may differ from the requested one.
    virtual int sampleRate() const = 0;
    // A monotonic clock in nanoseconds, the one that stamps pulled blocks.
    virtual std::int64_t nowNs() const = 0;
    // Begins pulling blocks; false when the device cannot run.
    virtual bool start(PullFn pull) = 0;
    // Stops pulling; a block being pulled finishes first.
    virtual void stop() = 0;
};

// Null when no device, not even a silent one, can be opened.
std::unique_ptr<Output> openOutput(const OutputRequest& request);

} // namespace snd
