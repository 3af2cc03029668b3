#pragma once
// Turns a song into a stereo mix: the sequencer's score, each part rendered as a stem (in parallel),
// kick ducking, echo and reverb sends, and the fade at the end.
#include "core/audio_buffer.hpp"
#include "music/arrangement.hpp"

namespace audiogen {

AudioBuffer renderSong(const Song& song);

}  // namespace audiogen
