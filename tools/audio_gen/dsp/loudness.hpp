#pragma once
// Integrated loudness after ITU-R BS.1770: K-weighting, 400 ms blocks with 75 % overlap, the
// absolute gate at -70 LUFS and the relative gate 10 LU below the ungated mean.
#include "core/audio_buffer.hpp"

namespace audiogen {

// Returns LUFS; a buffer with no block above the absolute gate reads -70.
double integratedLoudness(const AudioBuffer& audio);

}  // namespace audiogen
