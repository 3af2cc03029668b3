/*
 * Converts between decibels and linear gain; gains under 1e-12 read as -240 dB.
 */
#pragma once
#include <cmath>

namespace audiogen {

inline float dbToGain(float db) { return std::pow(10.0f, db / 20.0f); }
inline float gainToDb(float gain) { return 20.0f * std::log10(gain > 1e-12f ? gain : 1e-12f); }

}  // namespace audiogen
