/*
 * Stands in for the sound device in tests. Each new instance becomes the one current() returns, so
 * a test can reach the output the sound system opened through openOutput. start and stop only
 * store or clear the pull callback. advance feeds that callback block by block and counts frames,
 * and nowNs turns the frame count into nanoseconds. The clock moves on by the same amount whether
 * or not a callback is set.
 */
#include "tests/support/sound/DrivenOutput.h"

#include <algorithm>

namespace snd::testing {

namespace {

DrivenOutput* gCurrent = nullptr;

} // namespace

DrivenOutput* DrivenOutput::current()
{
    return gCurrent;
}

DrivenOutput::DrivenOutput()
{
    gCurrent = this;
}

DrivenOutput::~DrivenOutput()
{
    // Clears the pointer only if it still points here, so destroying an older output after a newer
    // one exists leaves the newer one current.
    if (gCurrent == this) {
        gCurrent = nullptr;
    }
}

std::int64_t DrivenOutput::nowNs() const
{
    // Computed in unsigned 64-bit: 960 frames give 960 * 1e9 / 48000 = 20,000,000 ns.
    return static_cast<std::int64_t>(mFrames * 1'000'000'000u / kSampleRate);
}

bool DrivenOutput::start(PullFn pull)
{
    mPull = std::move(pull);
    return true;
}

void DrivenOutput::stop()
{
    mPull = nullptr;
}

void DrivenOutput::advance(std::chrono::milliseconds duration)
{
    // A negative duration counts as zero. The division truncates: 25 ms gives 1200 frames, and 1
    // ms gives 48.
    const auto total = static_cast<std::uint64_t>(std::max<std::int64_t>(duration.count(), 0)) *
                       kSampleRate / 1000u;
    // Holds two floats per frame, zeroed. When no callback is set it is empty, so lastMixed() is
    // empty too.
    mMixed.assign(mPull ? total * 2 : 0, 0.0f);
    std::uint64_t done = 0;
    while (done < total) {
        // 1200 frames run as one block of 960 and one of 240.
        const std::uint64_t block = std::min<std::uint64_t>(kBlockFrames, total - done);
        if (mPull) {
            // Each block is stamped with the clock before its own frames are counted, which is the
            // time the block starts.
            mPull(std::span<float>(mMixed.data() + done * 2, block * 2), nowNs());
        }
        mFrames += block;
        done += block;
    }
}

} // namespace snd::testing

namespace snd {

// The request is ignored. Each call makes a new output, which becomes current().
std::unique_ptr<Output> openOutput(const OutputRequest& /*request*/)
{
    return std::make_unique<testing::DrivenOutput>();
}

} // namespace snd
