#pragma once
// A handle to one playback on a channel of a System, written by System::playSound.
//
// A small value: copy it freely. Default-constructed it is null. It stays true once set, even
// when the channel has since been given to another playback or its system ended; such a stale
// handle is harmless: every call on it returns ERR_INVALID_HANDLE and writes nothing. A playback
// that ended (at the end of its stream, or by stop) still answers until its channel is reused.
// Threading as for System.

#include "sound/Result.h"
#include "sound/Sound.h"

#include <cstdint>
#include <memory>

namespace snd {

class Channel {
public:
    Channel() = default;

    // The stream's position as played: frames handed to the output, extrapolated to now on the
    // output's clock. It never runs backwards and stops at the stream's length. Only TIMEUNIT_MS.
    Result getPosition(unsigned* position, unsigned timeunit) const;
    // Linear gain, 0 silent to 1 full (clamped); heard from the next block mixed.
    Result setVolume(float volume);
    Result getVolume(float* volume) const;
    // True until the last frame handed to the output has played; a paused playback plays.
    Result isPlaying(bool* playing) const;
    Result setPaused(bool paused);
    Result getPaused(bool* paused) const;
    // Ends the playback; its position stays where it was heard.
    Result stop();
    // The stream this playback plays or played.
    Result getSound(Sound* sound) const;
    // The channel's index in its system, 0 to maxChannels-1.
    Result getIndex(int* index) const;

    explicit operator bool() const { return mIndex >= 0; }
    friend bool operator==(const Channel& a, const Channel& b);

private:
    friend class detail::SystemCore;
    Channel(std::weak_ptr<detail::SystemCore> core, int index, std::uint32_t generation)
        : mCore(std::move(core)), mIndex(index), mGeneration(generation)
    {
    }

    std::weak_ptr<detail::SystemCore> mCore;
    int mIndex = -1;
    std::uint32_t mGeneration = 0;
};

} // namespace snd
