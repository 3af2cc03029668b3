/*
 * Works out the file loudness an effect needs from the volumes its cues play it at, and refuses
 * any set of volumes that no single loudness can serve.
 */
#include "assets/cue_levels.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace audiogen {

double loudnessAtVolume(double fileLufs, double volume) { return fileLufs + 20.0 * std::log10(volume); }

double cueTargetLufs(double musicLufs, std::span<const float> volumes) {
  if (volumes.empty()) throw std::invalid_argument("an effect needs the volume of at least one cue");
  const auto [quietest, loudest] = std::minmax_element(volumes.begin(), volumes.end());
  if (*quietest <= 0.0f) throw std::invalid_argument("cue volumes must be above zero");
  // The spread of the volumes in dB has to fit the 13 LU window; 0.1 and 0.2, for example, span
  // about 6 dB.
  if (20.0 * std::log10(*loudest / *quietest) > kCueCeilingLu - kCueFloorLu)
    throw std::invalid_argument("cue volumes too far apart for one file loudness to suit them all");
  const double centre = (kCueFloorLu + kCueCeilingLu) / 2.0;
  const double heardAt = std::sqrt(static_cast<double>(*quietest) * static_cast<double>(*loudest));
  // Example: music at -15 and one volume of 0.5 give a centre of -3.5 and heardAt 0.5, so -15 -
  // 3.5 + 6.02 ≈ -12.5 LUFS.
  return musicLufs + centre - 20.0 * std::log10(heardAt);
}

}  // namespace audiogen
