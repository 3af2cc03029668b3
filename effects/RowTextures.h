#pragma once
// The textures a row samples: slot 0 on unit 0, then the row's channel set on units 1 to 7.
// Units the set leaves out keep what they hold.

#include "app/ZuzudiZezOri.h"

#include <array>
#include <cstdint>

using TextureSlots = std::array<fw::gl::TextureRef, ZuzudiZezOri::kTextureSlots>;

void bindRowTextures(const TextureSlots& textures, std::int32_t channelSet);
