#pragma once
// A whole audio file decoded by the library a player would use: libsndfile for WAV, libmpg123 for
// MP3. Samples are interleaved floats at full scale 1.0.
#include <filesystem>
#include <vector>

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
};

// Throws std::runtime_error when the file does not decode.
DecodedAudio decodeAudioFile(const std::filesystem::path& path);
