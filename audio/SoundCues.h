#pragma once
// The sound cues of the effect schedule: each row's cue code starts a music file (restarting
// the programme clock), plays an effect, or changes the effect channel. Main thread only, from
// the per-frame update when it takes the next program.

#include <cstdint>

class ZuzudiZezOri;

// Runs the action of `code`; codes without one do nothing.
void fireSoundCue(ZuzudiZezOri& app, std::int32_t code);
