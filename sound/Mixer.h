#pragma once
// The channels and streams of one system, and the mix of one output block.
//
// Channels and streams live in slots named by index and generation; a reference whose
// generation no longer matches its slot is stale and every operation on it answers
// ERR_INVALID_HANDLE. Decoding happens in render, bounded to what the block needs; control
// calls never decode, and files are closed outside the lock.
//
// A playback that play starts is held out of the mix until the control thread's next call that
// changes something (a volume, a pause, a stop, a play, a stream made or released) or
// releaseHeld, which the system's per-frame update makes. So what the program sets on a new
// playback right after starting it applies from its first frame, even when a block is mixed in
// between; until then it plays, at position 0.
//
// Threading: render runs on the output's thread, everything else on the control thread; all of
// it serialises on one mutex, which render holds while it mixes one block.

#include "sound/Decoder.h"
#include "sound/PlayClock.h"
#include "sound/Result.h"
#include "sound/StreamReader.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace snd {

struct SlotRef {
    int index = -1;
    std::uint32_t generation = 0;
};

class Mixer {
public:
    Mixer(int channels, int outputRate);

    // Mixes the next block of interleaved stereo frames into `frames`, clamped to [-1, 1].
    void render(std::span<float> frames, std::int64_t stampNs);

    SlotRef addSound(std::string name, std::unique_ptr<Decoder> decoder);
    Result releaseSound(SlotRef sound, std::int64_t nowNs);
    Result soundName(SlotRef sound, std::string* name) const;

    // channelIndex: CHANNEL_FREE, CHANNEL_REUSE (with `reuse`) or a channel index.
    Result play(int channelIndex, SlotRef sound, bool paused, SlotRef reuse, std::int64_t nowNs,
                SlotRef* played);
    Result position(SlotRef channel, std::int64_t nowNs, unsigned* ms);
    Result setVolume(SlotRef channel, float volume);
    Result volume(SlotRef channel, float* volume) const;
    Result isPlaying(SlotRef channel, std::int64_t nowNs, bool* playing) const;
    Result setPaused(SlotRef channel, bool paused);
    Result paused(SlotRef channel, bool* paused) const;
    Result stop(SlotRef channel, std::int64_t nowNs);
    Result soundOf(SlotRef channel, SlotRef* sound) const;
    bool hasChannel(SlotRef channel) const;
    int channelsPlaying() const;
    // Lets the held playbacks into the mix.
    void releaseHeld();

    // Ends every channel and frees every stream; all references become stale.
    void clear();

private:
    struct SoundSlot {
        std::uint32_t generation = 0;
        bool live = false;
        bool played = false;   // its decoder has been read, so a new playback rewinds it
        int playingOn = -1;    // the channel that plays it now
        std::string name;
        std::unique_ptr<Decoder> decoder;
    };
    struct ChannelSlot {
        std::uint32_t generation = 0;  // 0: never played
        bool active = false;           // the mix still feeds it
        bool held = false;             // started, not yet let into the mix
        bool paused = false;
        float volume = 1.0f;
        SlotRef sound;
        StreamReader reader;
        PlayClock clock;
    };

    SoundSlot* findSound(SlotRef sound);
    const SoundSlot* findSound(SlotRef sound) const;
    ChannelSlot* findChannel(SlotRef channel);
    const ChannelSlot* findChannel(SlotRef channel) const;

    // Runs `act` on the channel under the lock; ERR_INVALID_HANDLE for a null or stale handle.
    template <class Act>
    Result withChannel(SlotRef channel, Act&& act)
    {
        const std::lock_guard lock(mLock);
        return actOn(findChannel(channel), act);
    }
    // The same for a change: the held playbacks go into the mix with it, good handle or not.
    template <class Act>
    Result changeChannel(SlotRef channel, Act&& act)
    {
        const std::lock_guard lock(mLock);
        releaseHeldLocked();
        return actOn(findChannel(channel), act);
    }
    template <class Act>
    static Result actOn(ChannelSlot* slot, Act& act)
    {
        if (slot == nullptr)
            return ERR_INVALID_HANDLE;
        act(*slot);
        return OK;
    }

    // Reads one value of the channel into *out, which is left alone on any error.
    template <class T, class Read>
    Result readChannel(SlotRef channel, T* out, Read&& read) const
    {
        if (out == nullptr)
            return ERR_INVALID_PARAM;
        const std::lock_guard lock(mLock);
        const ChannelSlot* slot = findChannel(channel);
        if (slot == nullptr)
            return ERR_INVALID_HANDLE;
        *out = read(*slot);
        return OK;
    }
    void releaseHeldLocked();
    int allocateChannel();
    // Ends the playback on `slot`, which is heard up to `nowNs`.
    void endPlayback(ChannelSlot& slot, std::int64_t nowNs);
    // Ends the playback on `slot` because its stream ran out in the mix.
    void finishPlayback(ChannelSlot& slot);

    const int mOutputRate;
    mutable std::mutex mLock;
    std::vector<ChannelSlot> mChannels;
    std::vector<SoundSlot> mSounds;
    int mNextChannel = 0;
};

} // namespace snd
