#pragma once
// Noise colours drawn from the seeded generator.
#include "core/random.hpp"

namespace audiogen {

class WhiteNoise {
public:
  explicit WhiteNoise(std::uint64_t seed) : random_(seed) {}
  float next() { return random_.bipolar(); }

private:
  Random random_;
};

// Pink noise by Paul Kellett's economy filter: -3 dB per octave within about 1 dB.
class PinkNoise {
public:
  explicit PinkNoise(std::uint64_t seed) : white_(seed) {}
  float next() {
    const float w = white_.next();
    b0_ = 0.99765f * b0_ + w * 0.0990460f;
    b1_ = 0.96300f * b1_ + w * 0.2965164f;
    b2_ = 0.57000f * b2_ + w * 1.0526913f;
    return (b0_ + b1_ + b2_ + w * 0.1848f) * 0.2f;
  }

private:
  WhiteNoise white_;
  float b0_ = 0.0f, b1_ = 0.0f, b2_ = 0.0f;
};

// Brown noise: leaky-integrated white, for rumbles.
class BrownNoise {
public:
  explicit BrownNoise(std::uint64_t seed) : white_(seed) {}
  float next() {
    state_ = 0.995f * state_ + white_.next() * 0.06f;
    return state_;
  }

private:
  WhiteNoise white_;
  float state_ = 0.0f;
};

}  // namespace audiogen
