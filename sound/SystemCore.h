#pragma once
// What a System handle names: the lifecycle of one system (created, running, released), its
// output and its mixer; the handles' calls land here.
//
// Threading as for System: one control thread at a time; the output's thread only renders.

#include "sound/Channel.h"
#include "sound/Mixer.h"
#include "sound/Output.h"
#include "sound/Result.h"
#include "sound/Sound.h"

#include <memory>

namespace snd::detail {

class SystemCore : public std::enable_shared_from_this<SystemCore> {
public:
    SystemCore() = default;
    ~SystemCore();
    SystemCore(const SystemCore&) = delete;
    SystemCore& operator=(const SystemCore&) = delete;

    Result init(int maxChannels);
    Result update();
    Result createStream(const char* name, Sound* sound);
    Result playSound(int channelIndex, const Sound& sound, bool paused, Channel* channel);
    Result channelsPlaying(int* channels) const;
    Result release();

    Result position(const Channel& channel, unsigned* ms, unsigned timeunit);
    Result setVolume(const Channel& channel, float volume);
    Result volume(const Channel& channel, float* volume) const;
    Result isPlaying(const Channel& channel, bool* playing) const;
    Result setPaused(const Channel& channel, bool paused);
    Result paused(const Channel& channel, bool* paused) const;
    Result stop(const Channel& channel);
    Result soundOf(const Channel& channel, Sound* sound) const;
    Result index(const Channel& channel, int* index) const;

    Result releaseSound(const Sound& sound);
    Result soundName(const Sound& sound, std::string* name) const;

private:
    enum class State { Created, Running, Released };

    // The mixer when the system runs, else null (and `error` says why).
    Mixer* running(Result* error) const;
    std::int64_t now() const { return mOutput->nowNs(); }
    static SlotRef ref(const Channel& channel) { return {channel.mIndex, channel.mGeneration}; }
    static SlotRef ref(const Sound& sound) { return {sound.mIndex, sound.mGeneration}; }

    State mState = State::Created;
    std::unique_ptr<Mixer> mMixer;
    std::unique_ptr<Output> mOutput;  // stopped and closed before the mixer goes
};

} // namespace snd::detail
