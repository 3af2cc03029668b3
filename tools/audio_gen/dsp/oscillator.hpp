#pragma once
// Phase-accumulating oscillators. Saw, square and pulse use PolyBLEP corrections so that their
// steps do not alias audibly at the pitches the generator plays.
#include <cmath>

#include "core/audio_buffer.hpp"

namespace audiogen {

// Residual that smooths a unit step at phase 0 over one sample on either side.
inline double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

class Oscillator {
public:
  explicit Oscillator(double phase = 0.0) : phase_(phase - std::floor(phase)) {}

  // Each call returns the current sample and advances by one sample at `hz`.
  float sine(double hz) { return static_cast<float>(std::sin(kTwoPi * advance(hz))); }

  float saw(double hz) {
    const double dt = step(hz);
    const double t = advance(hz);
    return static_cast<float>(2.0 * t - 1.0 - polyBlep(t, dt));
  }

  // Pulse with duty cycle `width` in (0, 1); 0.5 is a square.
  float pulse(double hz, double width) {
    const double dt = step(hz);
    const double t = advance(hz);
    double shifted = t + (1.0 - width);
    shifted -= std::floor(shifted);
    double value = t < width ? 1.0 : -1.0;
    value += polyBlep(t, dt);
    value -= polyBlep(shifted, dt);
    return static_cast<float>(value);
  }

  float square(double hz) { return pulse(hz, 0.5); }

  // Triangle's harmonics fall at 12 dB per octave; aliasing stays inaudible without correction.
  float triangle(double hz) {
    const double t = advance(hz);
    return static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
  }

  double phase() const { return phase_; }

private:
  static double step(double hz) { return std::abs(hz) / kSampleRate; }

  // Returns the phase before the step.
  double advance(double hz) {
    const double current = phase_;
    phase_ += hz / kSampleRate;
    phase_ -= std::floor(phase_);
    return current;
  }

  double phase_;
};

}  // namespace audiogen
