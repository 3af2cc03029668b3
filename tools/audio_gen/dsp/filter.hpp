/*
 * Each filter keeps its own state, so one object serves one channel of one stream; set or
 * construct the coefficients before processing.
 */
#pragma once
// Filters: one-pole smoothing, a topology-preserving state-variable filter that stays stable under
// fast cutoff modulation, and a biquad for fixed weighting curves.
#include <algorithm>
#include <cmath>

#include "core/audio_buffer.hpp"

namespace audiogen {

class OnePole {
public:
  // Uses the exponential one-pole mapping; the default coefficient of 1 passes the input straight
  // through until a cutoff is set.
  void setCutoff(double hz) { coeff_ = static_cast<float>(1.0 - std::exp(-kTwoPi * hz / kSampleRate)); }
  float lowpass(float x) { return state_ += coeff_ * (x - state_); }
  float highpass(float x) { return x - lowpass(x); }

private:
  float coeff_ = 1.0f;
  float state_ = 0.0f;
};

class StateVariableFilter {
public:
  struct Outputs {
    float low;
    float band;
    float high;
  };

  // `resonance` in [0, 1): 0 is gentle (Q 0.5), values near 1 ring.
  void set(double cutoffHz, double resonance) {
    const double hz = std::clamp(cutoffHz, 10.0, kSampleRate * 0.45);
    g_ = std::tan(kPi * hz / kSampleRate);
    // Resonance 0 gives k 2 (Q 0.5); the 0.98 limit keeps k at 0.04 or more, so the damping never
    // reaches zero.
    k_ = 2.0 - 2.0 * std::clamp(resonance, 0.0, 0.98);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
  }

  Outputs process(float input) {
    const double v3 = input - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // Both integrator states are updated only after v1 and v2 have been computed from the old
    // ones.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(input - k_ * v1 - v2)};
  }

  float lowpass(float x) { return process(x).low; }
  float bandpass(float x) { return process(x).band; }
  float highpass(float x) { return process(x).high; }

private:
  double g_ = 0.0, k_ = 2.0, a1_ = 1.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0, ic2_ = 0.0;
};

class Biquad {
public:
  Biquad(double b0, double b1, double b2, double a1, double a2)
      : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}

  double process(double x) {
    // Transposed direct form II with two state values; the a coefficients are already divided by
    // a0.
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }

private:
  double b0_, b1_, b2_, a1_, a2_;
  double z1_ = 0.0, z2_ = 0.0;
};

}  // namespace audiogen
