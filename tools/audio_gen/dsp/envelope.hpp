#pragma once
// Envelopes as pure functions of time, so a note can be rendered without a running state machine.
#include <algorithm>
#include <cmath>

namespace audiogen {

struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.2;

  // Level at `t` seconds after note-on for a gate held `gate` seconds.
  double level(double t, double gate) const {
    if (t < 0.0) return 0.0;
    if (t < gate) return held(t);
    const double u = (t - gate) / std::max(release, 1e-4);
    if (u >= 1.0) return 0.0;
    const double fall = 1.0 - u;
    return held(gate) * fall * fall;
  }

  // Seconds until the note is silent.
  double length(double gate) const { return gate + release; }

private:
  double held(double t) const {
    const double a = std::max(attack, 1e-3);
    if (t < a) return t / a;
    return sustain + (1.0 - sustain) * std::exp(-5.0 * (t - a) / std::max(decay, 1e-4));
  }
};

// Attack-free exponential decay reaching about -60 dB after `seconds`.
inline double decayEnvelope(double t, double seconds) {
  return t < 0.0 ? 0.0 : std::exp(-6.9 * t / seconds);
}

// Short linear fade-in that keeps percussive onsets free of clicks.
inline double onsetRamp(double t, double seconds = 0.002) {
  return std::clamp(t / seconds, 0.0, 1.0);
}

// Smooth rise from 0 to 1 between `from` and `to`.
inline double smoothStep(double from, double to, double x) {
  const double u = std::clamp((x - from) / (to - from), 0.0, 1.0);
  return u * u * (3.0 - 2.0 * u);
}

}  // namespace audiogen
