#pragma once
// The program's sound handles: file-scope globals, all null at start. Setup creates gSystem,
// shutdown releases it; gMusicChannel and gSound are set and cleared together by playMusic and
// stopMusic; gSfxChannel names the channel of the latest effect and is never cleared.
// Main thread only.

#include "sound/Snd.h"

extern snd::System gSystem;
extern snd::Channel gMusicChannel;
extern snd::Channel gSfxChannel;
extern snd::Sound gSound;
