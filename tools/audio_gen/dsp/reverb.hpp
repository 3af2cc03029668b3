#pragma once
// Schroeder-Moorer reverberator: eight damped combs and four all-passes per channel, the right
// channel's delays offset so the tail is decorrelated.
#include "core/audio_buffer.hpp"

namespace audiogen {

struct ReverbSettings {
  float roomSize = 0.84f;    // comb feedback, 0.7 small to 0.98 vast
  float damping = 0.25f;     // high-frequency loss per pass, 0 to 1
  double preDelaySeconds = 0.02;
};

// Returns the wet signal only (stereo) for the given send.
AudioBuffer reverberate(const AudioBuffer& send, const ReverbSettings& settings);

}  // namespace audiogen
