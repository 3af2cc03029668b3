/*
 * Decodes an MP3 file with mpg123 or a WAV file with libsndfile into an AudioBuffer at the
 * program's sample rate. Both readers collect interleaved floats and pass them to fromInterleaved,
 * which checks the rate and splits the samples into one lane per channel. The decoder handles are
 * held by unique_ptr with closers, so they are released on every throw. Each failure throws
 * runtime_error naming the file.
 */
#include "output/audio_reader.hpp"

#include <mpg123.h>
#include <sndfile.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace audiogen {
namespace {

struct Mpg123Closer {
  void operator()(mpg123_handle* handle) const {
    mpg123_close(handle);
    mpg123_delete(handle);
  }
};

struct SndfileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

AudioBuffer fromInterleaved(const std::vector<float>& samples, int channels, long rate,
                            const std::filesystem::path& path) {
  if (rate != kSampleRate) throw std::runtime_error(path.string() + " is at " + std::to_string(rate) + " Hz");
  // A trailing partial frame is dropped: 11 samples over 2 channels give 5 frames.
  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  AudioBuffer audio(channels, frames);
  for (int c = 0; c < channels; ++c) {
    auto ch = audio.channel(c);
    // Frame i of channel c sits at i * channels + c, so the right sample of frame 3 is samples[7].
    for (std::size_t i = 0; i < frames; ++i) ch[i] = samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
  }
  return audio;
}

}  // namespace

AudioBuffer readMp3(const std::filesystem::path& path) {
  int error = MPG123_OK;
  std::unique_ptr<mpg123_handle, Mpg123Closer> handle(mpg123_new(nullptr, &error));
  if (!handle) throw std::runtime_error(std::string("mpg123_new: ") + mpg123_plain_strerror(error));
  // Float output, so overshoot past full scale is measured instead of clipped.
  mpg123_format_none(handle.get());
  // With every format cleared just before, this is the only output the decoder may choose: 32-bit
  // float at kSampleRate, mono or stereo.
  mpg123_format(handle.get(), kSampleRate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
  if (mpg123_open(handle.get(), path.c_str()) != MPG123_OK)
    throw std::runtime_error("cannot decode " + path.string() + ": " + mpg123_strerror(handle.get()));
  long rate = 0;
  int channels = 0, encoding = 0;
  if (mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK || encoding != MPG123_ENC_FLOAT_32)
    throw std::runtime_error("no float format at " + std::to_string(kSampleRate) + " Hz for " + path.string());

  std::vector<float> samples;
  std::vector<float> chunk(1 << 14);
  for (;;) {
    std::size_t bytes = 0;
    const int rc = mpg123_read(handle.get(), chunk.data(), chunk.size() * sizeof(float), &bytes);
    // Bytes are appended before rc is checked, so whatever the last read delivers along with
    // MPG123_DONE is kept.
    samples.insert(samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(bytes / sizeof(float)));
    if (rc == MPG123_DONE) break;
    if (rc != MPG123_OK)
      throw std::runtime_error("decoding " + path.string() + " failed: " + mpg123_strerror(handle.get()));
  }
  return fromInterleaved(samples, channels, rate, path);
}

AudioBuffer readWav(const std::filesystem::path& path) {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
  // A null handle makes sf_strerror report why the open failed.
  if (!file) throw std::runtime_error("cannot read " + path.string() + ": " + sf_strerror(nullptr));
  if (info.channels < 1 || info.channels > 2) throw std::runtime_error(path.string() + " has " + std::to_string(info.channels) + " channels");
  std::vector<float> samples(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  // sf_readf_float counts frames, not samples, so the buffer holds frames times channels floats.
  if (sf_readf_float(file.get(), samples.data(), info.frames) != info.frames)
    throw std::runtime_error("short read from " + path.string());
  return fromInterleaved(samples, info.channels, info.samplerate, path);
}

}  // namespace audiogen
