#pragma once
// A handle to a stream made by System::createStream.
//
// A small value: copy it freely. Default-constructed it is null. It stays true once set, even
// after the stream was released or its system ended; such a stale handle is harmless: every call
// on it returns ERR_INVALID_HANDLE and changes nothing. Threading as for System.

#include "sound/Result.h"

#include <cstdint>
#include <memory>
#include <string>

namespace snd {

namespace detail {
class SystemCore;
}

class Sound {
public:
    Sound() = default;

    // Stops every channel that plays the stream, closes its file and frees it.
    Result release();
    // The name the stream was created from.
    Result getName(std::string* name) const;

    explicit operator bool() const { return mIndex >= 0; }
    friend bool operator==(const Sound& a, const Sound& b);

private:
    friend class detail::SystemCore;
    Sound(std::weak_ptr<detail::SystemCore> core, int index, std::uint32_t generation)
        : mCore(std::move(core)), mIndex(index), mGeneration(generation)
    {
    }

    std::weak_ptr<detail::SystemCore> mCore;
    int mIndex = -1;
    std::uint32_t mGeneration = 0;
};

} // namespace snd
