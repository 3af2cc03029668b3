/*
 * Stream handles forward their calls through a weak reference to their system, so a handle that
 * outlives its system gets ERR_INVALID_HANDLE.
 */
#include "sound/Sound.h"

#include "sound/SystemCore.h"

namespace snd {

Result Sound::release()
{
    const auto core = mCore.lock();
    return core ? core->releaseSound(*this) : ERR_INVALID_HANDLE;
}

Result Sound::getName(std::string* name) const
{
    const auto core = mCore.lock();
    return core ? core->soundName(*this, name) : ERR_INVALID_HANDLE;
}

bool operator==(const Sound& a, const Sound& b)
{
    // owner_before in both directions compares owners, not pointers, so two handles still match
    // after their system has gone.
    const bool sameCore = !a.mCore.owner_before(b.mCore) && !b.mCore.owner_before(a.mCore);
    return sameCore && a.mIndex == b.mIndex && a.mGeneration == b.mGeneration;
}

} // namespace snd
