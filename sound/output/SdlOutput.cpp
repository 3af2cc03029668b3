#include "sound/output/SdlOutput.h"

#include <algorithm>
#include <chrono>

namespace snd {

namespace {

// The dummy driver's catch-up after a stall, in blocks per request: bounded so that one request
// never mixes for long.
constexpr std::size_t kMaxBlocksPerPull = 4;
constexpr int kStereo = 2;

} // namespace

SdlOutput::~SdlOutput()
{
    stop();
    // Joins SDL's audio thread before the members it used go.
    mDevice.reset();
}

bool SdlOutput::open(const OutputRequest& request)
{
    SDL_AudioSpec wanted{};
    wanted.freq = request.sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kStereo;
    wanted.samples = static_cast<Uint16>(request.blockFrames);
    wanted.callback = &SdlOutput::fillThunk;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    mDevice = SdlAudioDevice::open(wanted, &obtained);
    if (!mDevice) {
        return false;
    }
    mRate = obtained.freq;
    const std::size_t block = obtained.samples;
    // A block is taken to be heard one block after it is asked for, give or take one block of
    // wake-up jitter.
    const auto blockNs = static_cast<std::int64_t>(block * 1'000'000'000u / static_cast<unsigned>(mRate));
    mTimeline.emplace(mRate, blockNs, 0, 2 * blockNs);
    if (mDevice->silent()) {
        mPacer.emplace(mRate, block, block * kMaxBlocksPerPull);
        mScratch.assign(block * kMaxBlocksPerPull * kStereo, 0.0f);
    }
    return true;
}

std::int64_t SdlOutput::nowNs() const
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool SdlOutput::start(PullFn pull)
{
    if (!mDevice) {
        return false;
    }
    SDL_LockAudioDevice(mDevice->id());
    mPull = std::move(pull);
    SDL_UnlockAudioDevice(mDevice->id());
    SDL_PauseAudioDevice(mDevice->id(), 0);
    return true;
}

void SdlOutput::stop()
{
    if (!mDevice) {
        return;
    }
    // Pausing waits for a callback in flight, and a paused device calls none.
    SDL_PauseAudioDevice(mDevice->id(), 1);
    SDL_LockAudioDevice(mDevice->id());
    mPull = nullptr;
    SDL_UnlockAudioDevice(mDevice->id());
}

void SdlOutput::fillThunk(void* self, Uint8* stream, int length)
{
    const auto frames = static_cast<std::size_t>(length) / (sizeof(float) * kStereo);
    static_cast<SdlOutput*>(self)->fill(reinterpret_cast<float*>(stream), frames);
}

void SdlOutput::fill(float* samples, std::size_t frames)
{
    const std::int64_t request = nowNs();
    if (!mPull) {
        std::fill_n(samples, frames * kStereo, 0.0f);
        return;
    }
    if (!mPacer) {
        mPull(std::span<float>(samples, frames * kStereo), mTimeline->stamp(request, frames));
        return;
    }
    // Nothing due: a pull of no frames would pin the clock to this stamp.
    if (const WallClockPacer::Block due = mPacer->due(request); due.frames > 0) {
        mPull(std::span<float>(mScratch.data(), due.frames * kStereo), due.heardAtNs);
    }
    std::fill_n(samples, frames * kStereo, 0.0f);
}

} // namespace snd
