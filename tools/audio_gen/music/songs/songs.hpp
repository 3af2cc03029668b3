#pragma once
// The three pieces of music of the programme.
#include "core/audio_buffer.hpp"
#include "music/arrangement.hpp"

namespace audiogen {

// About 160 s in A minor; its sections turn near the programme's big cuts.
Song firstSoundtrack();
// About 385 s in D minor; the last three minutes are a long calm close.
Song secondSoundtrack();
// A quiet 32 s drone, the clock of the programme's first 20 seconds.
AudioBuffer introDrone();

}  // namespace audiogen
