#pragma once

// Creates the sound system in gSystem and initialises it for 32 channels; results are ignored.
void startSoundSystem();

// Stops the music and releases its stream, then releases the sound system (which ends the effect
// channel and frees the effect streams).
void stopSoundSystem();
