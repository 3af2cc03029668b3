#pragma once
// An open SDL audio device together with the audio driver it came from, held for the device's
// life: the default device of the first driver that has one, else a device of SDL's dummy
// driver, which consumes samples silently in (roughly) real time.
//
// Threading: open and destroy on one thread. Falling back to the dummy driver re-initialises
// SDL's audio driver, which closes devices that other code of the process opened through SDL.

#include <SDL2/SDL.h>

#include <memory>

namespace snd {

class SdlAudioDevice {
public:
    // Null when not even the dummy driver opens a device.
    static std::unique_ptr<SdlAudioDevice> open(const SDL_AudioSpec& wanted,
                                                SDL_AudioSpec* obtained);

    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    SDL_AudioDeviceID id() const { return mId; }
    // True on the dummy driver, whose samples go nowhere.
    bool silent() const { return mSilent; }

    // How the driver was brought up, hence how it is shut down.
    enum class Driver { Subsystem, DirectInit };
    // Made only by open(); public for std::make_unique.
    struct Key {
        explicit Key() = default;
    };
    SdlAudioDevice(Key, Driver driver, SDL_AudioDeviceID id, bool silent)
        : mDriver(driver), mId(id), mSilent(silent)
    {
    }

private:
    Driver mDriver;
    SDL_AudioDeviceID mId;
    bool mSilent;
};

} // namespace snd
