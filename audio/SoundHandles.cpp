/*
 * Defines the storage behind the program's shared sound handles.
 */
#include "audio/SoundHandles.h"

snd::System gSystem;
snd::Channel gMusicChannel;
snd::Channel gSfxChannel;
snd::Sound gSound;
