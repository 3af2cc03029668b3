// The sound system's life: created in setup, ended in shutdown.
#include "audio/SoundSystemLifetime.h"
#include "audio/Playback.h"
#include "audio/SoundHandles.h"

void startSoundSystem()
{
    snd::System_Create(&gSystem);
    gSystem.init(32, snd::INIT_NORMAL, nullptr);
}

void stopSoundSystem()
{
    if (gMusicChannel)
        stopMusic();
    if (gSystem)
        gSystem.release();
}
