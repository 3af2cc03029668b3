#pragma once
// A whole audio file decoded by the library a player would use: libsndfile for WAV, libmpg123 for
// MP3. Samples are interleaved floats at full scale 1.0.
#include <filesystem>
#include <limits>
#include <vector>

#include "core/audio_buffer.hpp"

struct DecodedAudio {
  long sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;

  std::size_t frames() const { return channels == 0 ? 0 : samples.size() / static_cast<std::size_t>(channels); }
  double seconds() const { return sampleRate == 0 ? 0.0 : static_cast<double>(frames()) / static_cast<double>(sampleRate); }
  float peak() const;
  // Root mean square over all channels of the frames in [fromSeconds, toSeconds).
  double rms(double fromSeconds, double toSeconds) const;
  double rms() const { return rms(0.0, seconds()); }
  // Mean of one channel's samples: its DC offset.
  double mean(int channel) const;
  // The channels averaged into one.
  std::vector<float> mono() const;
  // The frames in [fromSeconds, toSeconds) as the generator's planar buffer, for its meters.
  audiogen::AudioBuffer buffer(double fromSeconds = 0.0, double toSeconds = std::numeric_limits<double>::infinity()) const;
};

// Throws std::runtime_error when the file does not decode.
DecodedAudio decodeAudioFile(const std::filesystem::path& path);
