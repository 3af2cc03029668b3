#pragma once
// The programme clock and the switch state shared by update, draw, the uniforms and the cues.
// Main thread only.

#include <cstdint>

extern std::uint32_t gMusicPosMs;  // play position of the music channel, milliseconds
extern std::int32_t gEffectIndex;  // row on screen; advanced by draw at each switch
extern float gEffectStart;         // clock time at which the row on screen started, seconds
extern bool gFirstEffect;          // true until the first program is taken

// The clock in seconds, worked out the same way everywhere: the unsigned milliseconds converted
// to the nearest float and divided by 1000 in single precision.
inline float clockSeconds(std::uint32_t positionMs)
{
    return static_cast<float>(positionMs) / 1000.0f;
}
