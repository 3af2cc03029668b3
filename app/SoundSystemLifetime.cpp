// The sound system's life: created in setup, ended in shutdown. (Sound layer not linked yet.)
#include "assets/SoundSystemStart.h"

void startSoundSystem() {}
void stopSoundSystem() {}
