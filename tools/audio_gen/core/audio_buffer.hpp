#pragma once
// Planar float audio, the currency between every stage of the generator.
#include <cstddef>
#include <span>
#include <vector>

namespace audiogen {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

// Number of frames that cover `seconds` of audio, rounded up.
std::size_t framesFor(double seconds);

class AudioBuffer {
public:
  AudioBuffer(int channels, std::size_t frames);

  int channels() const { return static_cast<int>(data_.size()); }
  std::size_t frames() const { return data_.empty() ? 0 : data_.front().size(); }
  double seconds() const { return static_cast<double>(frames()) / kSampleRate; }

  std::span<float> channel(int index) { return data_.at(static_cast<std::size_t>(index)); }
  std::span<const float> channel(int index) const { return data_.at(static_cast<std::size_t>(index)); }

  // Adds a mono sample with an equal-power pan (-1 left, +1 right); frames past the end are dropped.
  // A mono buffer ignores the pan.
  void addPanned(std::size_t frame, float value, float pan);
  // Adds `other` times `gain` from `offset` on; a mono source spreads to both channels of a stereo
  // destination, a stereo source folds down to a mono one.
  void mix(const AudioBuffer& other, float gain, std::size_t offset = 0);
  void scale(float gain);
  float peak() const;

private:
  std::vector<std::vector<float>> data_;
};

// Equal-power pan gains for pan in [-1, 1]; the centre gives 1 on both sides.
struct PanGains {
  float left;
  float right;
};
PanGains panGains(float pan);

}  // namespace audiogen
