/*
 * Keeps the system's lifecycle as three states: Created until init opens an output and a mixer,
 * Running until release, then Released for good. Every call on playback first asks running() for
 * the mixer, which also picks the error to return, then forwards to the mixer with slot references
 * built from the handle's index and generation and, where timing matters, the output's clock.
 * Handles hold a weak pointer to this core; playSound compares it with this to refuse streams from
 * other systems.
 */
#include "sound/SystemCore.h"

#include "sound/Constants.h"
#include "sound/Decoder.h"

namespace snd::detail {

SystemCore::~SystemCore()
{
    // Stops the output before members are destroyed; on an already released core release returns
    // at once and changes nothing.
    release();
}

// error is written only when null is returned; Created maps to ERR_UNINITIALIZED.
Mixer* SystemCore::running(Result* error) const
{
    switch (mState) {
    case State::Running:
        return mMixer.get();
    case State::Created:
        *error = ERR_UNINITIALIZED;
        return nullptr;
    // Released leaves the switch for the shared invalid-handle error below.
    case State::Released:
        break;
    }
    *error = ERR_INVALID_HANDLE;
    return nullptr;
}

Result SystemCore::init(int maxChannels)
{
    if (mState == State::Running) {
        return ERR_INITIALIZED;
    }
    if (mState == State::Released) {
        return ERR_INVALID_HANDLE;
    }
    // Checked before any device is opened, so a bad count opens nothing.
    if (maxChannels <= 0) {
        return ERR_INVALID_PARAM;
    }
    auto output = openOutput(OutputRequest{});
    if (!output) {
        return ERR_OUTPUT;
    }
    // The mixer runs at the device's rate, which the readers divide the source rate by.
    auto mixer = std::make_unique<Mixer>(maxChannels, output->sampleRate());
    Mixer* target = mixer.get();
    // The callback keeps a raw mixer pointer; it stays valid because release stops and resets the
    // output before the mixer is cleared.
    if (!output->start([target](std::span<float> frames, std::int64_t stampNs) {
            target->render(frames, stampNs);
        })) {
        // On failure the local mixer and output are destroyed here and the state stays Created, so
        // init may be tried again.
        return ERR_OUTPUT;
    }
    mMixer = std::move(mixer);
    mOutput = std::move(output);
    mState = State::Running;
    return OK;
}

Result SystemCore::update()
{
    Result error = OK;
    Mixer* mixer = running(&error);
    if (mixer == nullptr) {
        return error;
    }
    // Per System.h this lets playbacks started since the last change into the mix.
    mixer->releaseHeld();
    return OK;
}

Result SystemCore::createStream(const char* name, Sound* sound)
{
    if (sound == nullptr) {
        return ERR_INVALID_PARAM;
    }
    *sound = Sound{};
    if (name == nullptr) {
        return ERR_INVALID_PARAM;
    }
    Result error = OK;
    Mixer* mixer = running(&error);
    if (mixer == nullptr) {
        return error;
    }
    DecoderOpening opening = openDecoder(name);
    if (opening.result != OK) {
        // openDecoder's failure result is returned unchanged.
        return opening.result;
    }
    const SlotRef slot = mixer->addSound(name, std::move(opening.decoder));
    *sound = Sound(weak_from_this(), slot.index, slot.generation);
    return OK;
}

Result SystemCore::playSound(int channelIndex, const Sound& sound, bool paused, Channel* channel)
{
    Result error = OK;
    Mixer* mixer = running(&error);
    if (mixer == nullptr) {
        return error;
    }
    // CHANNEL_REUSE needs *channel both to name the channel to reuse and to receive the new one.
    if (channelIndex == CHANNEL_REUSE && channel == nullptr) {
        return ERR_INVALID_PARAM;
    }
    // A null handle, or one from another or ended system, locks to a different or empty core.
    if (sound.mCore.lock().get() != this) {
        return ERR_INVALID_HANDLE;
    }
    SlotRef reuse;
    // A channel of another system is ignored: reuse stays empty and, per System.h, a free channel
    // is taken.
    if (channel != nullptr && channel->mCore.lock().get() == this) {
        reuse = ref(*channel);
    }
    SlotRef played;
    // now() stamps the playback's start on the output's clock.
    const Result result = mixer->play(channelIndex, ref(sound), paused, reuse, now(), &played);
    // Written only on success, so a failed play leaves the caller's handle as it was.
    if (result == OK && channel != nullptr) {
        *channel = Channel(weak_from_this(), played.index, played.generation);
    }
    return result;
}

Result SystemCore::channelsPlaying(int* channels) const
{
    if (channels == nullptr) {
        return ERR_INVALID_PARAM;
    }
    Result error = OK;
    const Mixer* mixer = running(&error);
    if (mixer == nullptr) {
        return error;
    }
    *channels = mixer->channelsPlaying();
    return OK;
}

Result SystemCore::release()
{
    // A second release, including the one from the destructor after an explicit release, does
    // nothing and reports an invalid handle.
    if (mState == State::Released) {
        return ERR_INVALID_HANDLE;
    }
    // The output is stopped and dropped before the mixer is cleared; the mixer object itself
    // stays, and from here running() refuses it by state.
    if (mOutput) {
        mOutput->stop();
    }
    mOutput.reset();
    if (mMixer) {
        mMixer->clear();
    }
    mState = State::Released;
    return OK;
}

Result SystemCore::position(const Channel& channel, unsigned* ms, unsigned timeunit)
{
    Result error = OK;
    Mixer* mixer = running(&error);
    if (mixer == nullptr) {
        return error;
    }
    // Only milliseconds are supported; checked after running(), so an uninitialised system reports
    // its state first.
    if (timeunit != TIMEUNIT_MS) {
        return ERR_INVALID_PARAM;
    }
    return mixer->position(ref(channel), now(), ms);
}

Result SystemCore::setVolume(const Channel& channel, float volume)
{
    Result error = OK;
    Mixer* mixer = running(&error);
    return mixer != nullptr ? mixer->setVolume(ref(channel), volume) : error;
}

Result SystemCore::volume(const Channel& channel, float* volume) const
{
    Result error = OK;
    const Mixer* mixer = running(&error);
    return mixer != nullptr ? mixer->volume(ref(channel), volume) : error;
}

Result SystemCore::isPlaying(const Channel& channel, bool* playing) const
{
    Result error = OK;
    const Mixer* mixer = running(&error);
    return mixer != nullptr ? mixer->isPlaying(ref(channel), now(), playing) : error;
}

Result SystemCore::setPaused(const Channel& channel, bool paused)
{
    Result error = OK;
    Mixer* mixer = running(&error);
    return mixer != nullptr ? mixer->setPaused(ref(channel), paused) : error;
}

Result SystemCore::paused(const Channel& channel, bool* paused) const
{
    Result error = OK;
    const Mixer* mixer = running(&error);
    return mixer != nullptr ? mixer->paused(ref(channel), paused) : error;
}

Result SystemCore::stop(const Channel& channel)
{
    Result error = OK;
    Mixer* mixer = running(&error);
    return mixer != nullptr ? mixer->stop(ref(channel), now()) : error;
}

Result SystemCore::soundOf(const Channel& channel, Sound* sound) const
{
    if (sound == nullptr) {
        return ERR_INVALID_PARAM;
    }
    Result error = OK;
    const Mixer* mixer = running(&error);
    if (mixer == nullptr) {
        return error;
    }
    SlotRef slot;
    const Result result = mixer->soundOf(ref(channel), &slot);
    if (result == OK) {
        *sound = Sound(channel.mCore, slot.index, slot.generation);
    }
    return result;
}

Result SystemCore::index(const Channel& channel, int* index) const
{
    if (index == nullptr) {
        return ERR_INVALID_PARAM;
    }
    Result error = OK;
    const Mixer* mixer = running(&error);
    if (mixer == nullptr) {
        return error;
    }
    // Asking the mixer first keeps a stale channel from reporting its old index.
    if (!mixer->hasChannel(ref(channel))) {
        return ERR_INVALID_HANDLE;
    }
    *index = channel.mIndex;
    return OK;
}

Result SystemCore::releaseSound(const Sound& sound)
{
    Result error = OK;
    Mixer* mixer = running(&error);
    return mixer != nullptr ? mixer->releaseSound(ref(sound), now()) : error;
}

Result SystemCore::soundName(const Sound& sound, std::string* name) const
{
    Result error = OK;
    const Mixer* mixer = running(&error);
    return mixer != nullptr ? mixer->soundName(ref(sound), name) : error;
}

} // namespace snd::detail
