#pragma once
// The three pieces of music of the programme.
#include "core/audio_buffer.hpp"
#include "music/arrangement.hpp"

namespace audiogen {

// 143 s in A minor, rows 2 to 26; its sections turn on the cuts (cut_times.hpp) and it has faded
// out as row 27 comes on screen.
Song firstSoundtrack();
// 370 s in D minor, rows 28 to 53, its sections on the cuts; a long bright flight under row 52 and
// a homecoming in D major after row 53 comes on screen.
Song secondSoundtrack();
// A quiet 32 s drone, the clock of the programme's first 20 seconds.
AudioBuffer introDrone();

}  // namespace audiogen
