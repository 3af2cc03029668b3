/*
 * Holds the system's streams and channels in slot vectors checked by index and generation, and
 * mixes the active channels into each output block. Control calls and render share one mutex. A
 * control call finds its slot through findSound or findChannel, then changes or reads it. Render
 * adds each active, unheld channel's reader into the block and stamps its clock. A stream records
 * the channel playing it, and ending that playback clears the link; removed decoders go into
 * locals that outlive the lock.
 */
#include "sound/Mixer.h"

#include "sound/Constants.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace snd {

Mixer::Mixer(int channels, int outputRate)
    : mOutputRate(outputRate), mChannels(static_cast<std::size_t>(channels))
{
}

void Mixer::render(std::span<float> frames, std::int64_t stampNs)
{
    std::fill(frames.begin(), frames.end(), 0.0f);
    const std::size_t count = frames.size() / 2;
    // An empty block hands nothing over, so it must not restamp the clocks.
    if (count == 0) {
        return;
    }
    const std::lock_guard lock(mLock);
    for (auto& slot : mChannels) {
        // Held channels are skipped entirely, so their reader stays at its start and their clock
        // is not stamped.
        if (!slot.active || slot.held) {
            continue;
        }
        // The positions before and after tell the clock how much of the stream this block carried.
        // A paused channel moves no frames but still stamps its clock.
        const double start = slot.reader.position();
        if (!slot.paused) {
            slot.reader.mixInto(frames.data(), count, slot.volume);
        }
        slot.clock.onBlock(start, slot.reader.position(), stampNs);
        // A stream that ran out ends here through finishPlayback, which, unlike endPlayback,
        // leaves the clock unfrozen.
        if (slot.reader.finished()) {
            finishPlayback(slot);
        }
    }
    for (float& sample : frames) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

SlotRef Mixer::addSound(std::string name, std::unique_ptr<Decoder> decoder)
{
    const std::lock_guard lock(mLock);
    releaseHeldLocked();
    // The first dead stream slot is reused before the vector grows. The bumped generation makes
    // every reference to the slot's previous stream stale.
    auto free = std::find_if(mSounds.begin(), mSounds.end(),
                             [](const SoundSlot& slot) { return !slot.live; });
    if (free == mSounds.end()) {
        free = mSounds.insert(mSounds.end(), SoundSlot{});
    }
    free->generation += 1;
    free->live = true;
    free->played = false;
    free->playingOn = -1;
    free->name = std::move(name);
    free->decoder = std::move(decoder);
    return {static_cast<int>(free - mSounds.begin()), free->generation};
}

Result Mixer::releaseSound(SlotRef sound, std::int64_t nowNs)
{
    std::unique_ptr<Decoder> closing;
    {
        const std::lock_guard lock(mLock);
        releaseHeldLocked();
        SoundSlot* slot = findSound(sound);
        if (slot == nullptr) {
            return ERR_INVALID_HANDLE;
        }
        // A stream being played has its channel ended first, so the reader detaches from the
        // decoder before the decoder is moved out.
        if (slot->playingOn >= 0) {
            endPlayback(mChannels[static_cast<std::size_t>(slot->playingOn)], nowNs);
        }
        slot->live = false;
        slot->name.clear();
        closing = std::move(slot->decoder);
    }
    return OK;
}

Result Mixer::soundName(SlotRef sound, std::string* name) const
{
    if (name == nullptr) {
        return ERR_INVALID_PARAM;
    }
    const std::lock_guard lock(mLock);
    const SoundSlot* slot = findSound(sound);
    if (slot == nullptr) {
        return ERR_INVALID_HANDLE;
    }
    *name = slot->name;
    return OK;
}

Result Mixer::play(int channelIndex, SlotRef sound, bool paused, SlotRef reuse,
                   std::int64_t nowNs, SlotRef* played)
{
    const std::lock_guard lock(mLock);
    releaseHeldLocked();
    SoundSlot* stream = findSound(sound);
    if (stream == nullptr) {
        return ERR_INVALID_HANDLE;
    }
    int index = -1;
    // An explicit index takes that channel even when it is busy. CHANNEL_REUSE takes the
    // referenced channel only while that reference is current; otherwise it acts like
    // CHANNEL_FREE.
    if (channelIndex >= 0) {
        if (channelIndex >= static_cast<int>(mChannels.size())) {
            return ERR_INVALID_PARAM;
        }
        index = channelIndex;
    } else if (channelIndex == CHANNEL_REUSE && findChannel(reuse) != nullptr) {
        index = reuse.index;
    } else if (channelIndex == CHANNEL_FREE || channelIndex == CHANNEL_REUSE) {
        index = allocateChannel();
        if (index < 0) {
            return ERR_CHANNEL_ALLOC;
        }
    } else {
        return ERR_INVALID_PARAM;
    }

    // A stream has one read position, so it plays on one channel at a time.
    if (stream->playingOn >= 0) {
        endPlayback(mChannels[static_cast<std::size_t>(stream->playingOn)], nowNs);
    }
    // When the stream's old channel is this same channel, ending it above already cleared active,
    // so it is not ended twice.
    ChannelSlot& slot = mChannels[static_cast<std::size_t>(index)];
    if (slot.active) {
        endPlayback(slot, nowNs);
    }
    // The new generation makes handles to the channel's previous playback stale.
    slot.generation += 1;
    slot.active = true;
    slot.held = true;
    slot.paused = paused;
    slot.volume = 1.0f;
    slot.sound = sound;
    // Passing played lets the reader rewind a decoder that an earlier playback has moved. The
    // clock runs at the stream's own rate, not the output's.
    slot.reader.start(stream->decoder.get(), mOutputRate, stream->played);
    slot.clock.restart(stream->decoder->sampleRate());
    stream->played = true;
    stream->playingOn = index;
    // The next free search starts after this channel; with 4 channels, playing on 3 sets it to 0.
    mNextChannel = (index + 1) % static_cast<int>(mChannels.size());
    if (played != nullptr) {
        *played = {index, slot.generation};
    }
    return OK;
}

Result Mixer::position(SlotRef channel, std::int64_t nowNs, unsigned* ms)
{
    if (ms == nullptr) {
        return ERR_INVALID_PARAM;
    }
    return withChannel(channel, [&](ChannelSlot& slot) { *ms = slot.clock.readMs(nowNs); });
}

Result Mixer::setVolume(SlotRef channel, float volume)
{
    return changeChannel(channel, [&](ChannelSlot& slot) {
        // NaN fails every comparison, so clamp would pass it through; it becomes silence instead.
        // For example, 1.5 gives 1 and -0.2 gives 0.
        slot.volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    });
}

Result Mixer::volume(SlotRef channel, float* volume) const
{
    return readChannel(channel, volume, [](const ChannelSlot& slot) { return slot.volume; });
}

Result Mixer::isPlaying(SlotRef channel, std::int64_t nowNs, bool* playing) const
{
    return readChannel(channel, playing, [&](const ChannelSlot& slot) {
        // A channel the mix no longer feeds still counts as playing while its clock reports
        // sounding at nowNs.
        return slot.active || slot.clock.sounding(nowNs);
    });
}

Result Mixer::setPaused(SlotRef channel, bool paused)
{
    return changeChannel(channel, [&](ChannelSlot& slot) { slot.paused = paused; });
}

Result Mixer::paused(SlotRef channel, bool* paused) const
{
    return readChannel(channel, paused, [](const ChannelSlot& slot) { return slot.paused; });
}

Result Mixer::stop(SlotRef channel, std::int64_t nowNs)
{
    return changeChannel(channel, [&](ChannelSlot& slot) {
        if (slot.active) {
            endPlayback(slot, nowNs);
        }
    });
}

Result Mixer::soundOf(SlotRef channel, SlotRef* sound) const
{
    return readChannel(channel, sound, [](const ChannelSlot& slot) { return slot.sound; });
}

bool Mixer::hasChannel(SlotRef channel) const
{
    const std::lock_guard lock(mLock);
    return findChannel(channel) != nullptr;
}

int Mixer::channelsPlaying() const
{
    const std::lock_guard lock(mLock);
    return static_cast<int>(std::count_if(mChannels.begin(), mChannels.end(),
                                          [](const ChannelSlot& slot) { return slot.active; }));
}

void Mixer::releaseHeld()
{
    const std::lock_guard lock(mLock);
    releaseHeldLocked();
}

// The caller must hold mLock.
void Mixer::releaseHeldLocked()
{
    for (auto& slot : mChannels) {
        slot.held = false;
    }
}

void Mixer::clear()
{
    std::vector<SoundSlot> closing;
    {
        const std::lock_guard lock(mLock);
        for (auto& slot : mChannels) {
            // Every channel gets a new generation, so no handle issued before clear matches
            // afterwards.
            slot.reader.detach();
            slot.active = false;
            slot.generation += 1;
        }
        // Slots keep their generations so that old references stay stale.
        for (auto& sound : mSounds) {
            // Decoders move into the local vector, which destroys them after the lock is released.
            // The stream slots stop being live; addSound resets their other fields on reuse.
            SoundSlot& gone = closing.emplace_back();
            gone.decoder = std::move(sound.decoder);
            sound.live = false;
            sound.playingOn = -1;
        }
    }
}

Mixer::SoundSlot* Mixer::findSound(SlotRef sound)
{
    return const_cast<SoundSlot*>(std::as_const(*this).findSound(sound));
}

const Mixer::SoundSlot* Mixer::findSound(SlotRef sound) const
{
    // An out-of-range index, such as a default SlotRef's -1, finds nothing; otherwise both
    // liveness and generation must match.
    if (sound.index < 0 || sound.index >= static_cast<int>(mSounds.size())) {
        return nullptr;
    }
    const SoundSlot& slot = mSounds[static_cast<std::size_t>(sound.index)];
    return slot.live && slot.generation == sound.generation ? &slot : nullptr;
}

Mixer::ChannelSlot* Mixer::findChannel(SlotRef channel)
{
    return const_cast<ChannelSlot*>(std::as_const(*this).findChannel(channel));
}

const Mixer::ChannelSlot* Mixer::findChannel(SlotRef channel) const
{
    if (channel.index < 0 || channel.index >= static_cast<int>(mChannels.size())) {
        return nullptr;
    }
    const ChannelSlot& slot = mChannels[static_cast<std::size_t>(channel.index)];
    // Generation 0 marks a channel that has never played, so a reference with generation 0 never
    // names a channel, even at a valid index.
    return slot.generation != 0 && slot.generation == channel.generation ? &slot : nullptr;
}

// Round robin from the channel after the last one taken, so an ended playback stays readable
// for as long as possible.
int Mixer::allocateChannel()
{
    const int count = static_cast<int>(mChannels.size());
    for (int step = 0; step < count; ++step) {
        // With 4 channels and mNextChannel at 2, this tries 2, 3, 0, 1. It returns -1 when all are
        // active, paused ones included.
        const int index = (mNextChannel + step) % count;
        if (!mChannels[static_cast<std::size_t>(index)].active) {
            return index;
        }
    }
    return -1;
}

void Mixer::endPlayback(ChannelSlot& slot, std::int64_t nowNs)
{
    // The clock is frozen at nowNs first, so its position stops where the playback was heard when
    // it ended.
    slot.clock.freeze(nowNs);
    finishPlayback(slot);
}

void Mixer::finishPlayback(ChannelSlot& slot)
{
    slot.reader.detach();
    slot.active = false;
    // The index comes from the slot's address, so slot must be an element of mChannels.
    const auto index = static_cast<int>(&slot - mChannels.data());
    // The link is cleared only if it still points here; a stream that was released, or that now
    // plays on another channel, keeps its own.
    if (SoundSlot* stream = findSound(slot.sound); stream != nullptr && stream->playingOn == index) {
        stream->playingOn = -1;
    }
}

} // namespace snd
