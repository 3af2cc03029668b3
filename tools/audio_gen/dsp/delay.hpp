#pragma once
// Ping-pong echo: the repeats alternate between the channels and darken as they fade.
#include "core/audio_buffer.hpp"

namespace audiogen {

struct EchoSettings {
  double delaySeconds = 0.375;
  float feedback = 0.45f;
  float dampingHz = 4000.0f;  // low-pass inside the loop
};

// Returns the wet signal only (stereo), as long as `send` plus room for the repeats to decay.
AudioBuffer pingPongEcho(const AudioBuffer& send, const EchoSettings& settings);

}  // namespace audiogen
