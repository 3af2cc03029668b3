#pragma once
// Every file the generator writes: its name, container, how it is made and how loud it ends up.
#include <string_view>
#include <vector>

#include "assets/mastering.hpp"
#include "core/audio_buffer.hpp"

namespace audiogen {

enum class Container { wav, mp3 };

struct Asset {
  std::string_view fileName;
  Container container;
  AudioBuffer (*render)();
  Mastering mastering;
};

// Longest first, so parallel generation finishes early.
const std::vector<Asset>& catalogue();

}  // namespace audiogen
