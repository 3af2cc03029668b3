#pragma once
// Every file the generator writes: its name, container, how it is made and how loud it ends up.
#include <string_view>
#include <vector>

#include "assets/mastering.hpp"
#include "core/audio_buffer.hpp"

namespace audiogen {

enum class Container { wav, mp3 };

// How the programme plays an effect: every volume its cues give it, and the music file playing
// beneath those cues (empty when no row of the programme plays the effect).
struct CuePlay {
  std::vector<float> volumes;
  std::string_view music;
};

struct Asset {
  std::string_view fileName;
  Container container;
  AudioBuffer (*render)();
  Mastering mastering;
  CuePlay cues{};  // no volumes for the music
};

// Longest first, so parallel generation finishes early.
const std::vector<Asset>& catalogue();

}  // namespace audiogen
