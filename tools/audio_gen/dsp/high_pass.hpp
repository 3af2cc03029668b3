#pragma once
// A fourth-order Butterworth high-pass over every channel of a buffer. It takes out DC and the
// sub-audible rumble that costs headroom and shakes small speakers without being heard.
#include "core/audio_buffer.hpp"

namespace audiogen {

void highPass(AudioBuffer& audio, double cutoffHz);

}  // namespace audiogen
