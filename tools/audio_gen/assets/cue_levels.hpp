#pragma once
// How loud an effect file is made for the cues that play it. A cue plays the file at a volume v,
// which moves its loudness by 20 * log10(v) dB; heard that way, an effect must sit between 10 LU
// under and 3 LU over the music playing beneath it.
#include <span>

namespace audiogen {

inline constexpr double kCueFloorLu = -10.0;   // quietest, relative to the music
inline constexpr double kCueCeilingLu = 3.0;   // loudest, relative to the music

// Loudness of a file played at `volume`.
double loudnessAtVolume(double fileLufs, double volume);

// The file loudness that keeps every one of `volumes` inside the window with the most room on
// both sides: the window's centre, heard at the geometric mean of the quietest and loudest volume.
// Throws std::invalid_argument for no volumes, a volume of zero or less, or volumes so far apart
// that no loudness suits them all.
double cueTargetLufs(double musicLufs, std::span<const float> volumes);

}  // namespace audiogen
