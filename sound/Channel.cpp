/*
 * Forwards each call of a Channel handle to its system's core, which it reaches through a weak
 * reference. A handle that is null, or that outlives its core, answers ERR_INVALID_HANDLE without
 * calling anything.
 */
#include "sound/Channel.h"

#include "sound/SystemCore.h"

namespace snd {

namespace {

// Runs `call` on the channel's system, or answers for a null or orphaned handle.
template <typename Call>
Result onCore(const std::weak_ptr<detail::SystemCore>& weak, Call&& call)
{
    // lock() yields null both for a default-constructed handle and for one whose core is gone.
    // While the call runs, the returned shared pointer keeps the core alive.
    const auto core = weak.lock();
    return core ? call(*core) : ERR_INVALID_HANDLE;
}

} // namespace

Result Channel::getPosition(unsigned* position, unsigned timeunit) const
{
    return onCore(mCore, [&](auto& core) { return core.position(*this, position, timeunit); });
}

Result Channel::setVolume(float volume)
{
    return onCore(mCore, [&](auto& core) { return core.setVolume(*this, volume); });
}

Result Channel::getVolume(float* volume) const
{
    return onCore(mCore, [&](auto& core) { return core.volume(*this, volume); });
}

Result Channel::isPlaying(bool* playing) const
{
    return onCore(mCore, [&](auto& core) { return core.isPlaying(*this, playing); });
}

Result Channel::setPaused(bool paused)
{
    return onCore(mCore, [&](auto& core) { return core.setPaused(*this, paused); });
}

Result Channel::getPaused(bool* paused) const
{
    return onCore(mCore, [&](auto& core) { return core.paused(*this, paused); });
}

Result Channel::stop()
{
    return onCore(mCore, [&](auto& core) { return core.stop(*this); });
}

Result Channel::getSound(Sound* sound) const
{
    return onCore(mCore, [&](auto& core) { return core.soundOf(*this, sound); });
}

Result Channel::getIndex(int* index) const
{
    return onCore(mCore, [&](auto& core) { return core.index(*this, index); });
}

bool operator==(const Channel& a, const Channel& b)
{
    // Owner order tells whether both handles came from the same core even after that core has
    // died, when lock() would give null for both. Two default handles count as the same core, and
    // so compare equal.
    const bool sameCore = !a.mCore.owner_before(b.mCore) && !b.mCore.owner_before(a.mCore);
    return sameCore && a.mIndex == b.mIndex && a.mGeneration == b.mGeneration;
}

} // namespace snd
