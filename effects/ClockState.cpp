/*
 * Defines the shared clock and switch state, starting at time zero on row 0 with no program taken.
 */
#include "effects/ClockState.h"

std::uint32_t gMusicPosMs = 0;
std::int32_t gEffectIndex = 0;
float gEffectStart = 0.0f;
bool gFirstEffect = true;
