/*
 * Each method checks that the handle has a core and hands the call on; a null system gets
 * ERR_INVALID_HANDLE.
 */
#include "sound/System.h"

#include "sound/SystemCore.h"

namespace snd {

Result System_Create(System* system)
{
    if (system == nullptr) {
        return ERR_INVALID_PARAM;
    }
    *system = System(std::make_shared<detail::SystemCore>());
    return OK;
}

Result System::init(int maxChannels, unsigned /*flags*/, void* /*extraDriverData*/)
{
    // Only the channel count reaches the core; flags and driver data are dropped.
    return mCore ? mCore->init(maxChannels) : ERR_INVALID_HANDLE;
}

Result System::update()
{
    return mCore ? mCore->update() : ERR_INVALID_HANDLE;
}

Result System::createStream(const char* name, unsigned /*mode*/, void* /*exinfo*/, Sound* sound)
{
    if (!mCore) {
        // *sound is cleared even for a null system, as the core clears it before any other check,
        // so every failure leaves a null handle.
        if (sound != nullptr) {
            *sound = Sound{};
        }
        return ERR_INVALID_HANDLE;
    }
    return mCore->createStream(name, sound);
}

Result System::playSound(int channelIndex, Sound sound, bool paused, Channel* channel)
{
    return mCore ? mCore->playSound(channelIndex, sound, paused, channel) : ERR_INVALID_HANDLE;
}

Result System::getChannelsPlaying(int* channels) const
{
    return mCore ? mCore->channelsPlaying(channels) : ERR_INVALID_HANDLE;
}

Result System::release()
{
    return mCore ? mCore->release() : ERR_INVALID_HANDLE;
}

} // namespace snd
