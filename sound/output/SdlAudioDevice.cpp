#include "sound/output/SdlAudioDevice.h"

#include "sound/output/AlsaQuiet.h"

#include <cstring>

namespace snd {

namespace {

constexpr const char* kDummyDriver = "dummy";

// Rate and block size may change; SDL converts any other difference.
constexpr int kAllowedChanges = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE;

SDL_AudioDeviceID openDefault(const SDL_AudioSpec& wanted, SDL_AudioSpec* obtained)
{
    return SDL_OpenAudioDevice(nullptr, 0, &wanted, obtained, kAllowedChanges);
}

bool onDummyDriver()
{
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver != nullptr && std::strcmp(driver, kDummyDriver) == 0;
}

} // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(const SDL_AudioSpec& wanted,
                                                     SDL_AudioSpec* obtained)
{
    const bool subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const Driver driver = subsystem ? Driver::Subsystem : Driver::DirectInit;
    if (subsystem) {
        SDL_AudioDeviceID id = 0;
        {
            const AlsaQuiet quiet;
            id = openDefault(wanted, obtained);
        }
        if (id != 0) {
            return std::make_unique<SdlAudioDevice>(Key{}, driver, id, onDummyDriver());
        }
    }
    // No device: the dummy driver keeps streams and the clock running in real time. It is
    // never picked by SDL on its own, so it is brought up by name.
    if (SDL_AudioInit(kDummyDriver) == 0) {
        if (const SDL_AudioDeviceID id = openDefault(wanted, obtained); id != 0) {
            return std::make_unique<SdlAudioDevice>(Key{}, driver, id, true);
        }
    }
    if (subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        SDL_AudioQuit();
    }
    return nullptr;
}

SdlAudioDevice::~SdlAudioDevice()
{
    SDL_CloseAudioDevice(mId);
    if (mDriver == Driver::Subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        SDL_AudioQuit();
    }
}

} // namespace snd
