/*
 * Decodes WAV files with libsndfile and MP3 files with libmpg123 into interleaved float samples,
 * choosing the decoder by file extension. It then measures them: peak, RMS over a span,
 * per-channel mean, a mono mix and a per-channel AudioBuffer slice. Decoder handles are held in
 * unique_ptrs with closing deleters, so every throw path releases them. All the measuring methods
 * index samples as frame times channels plus channel, which relies on the decoder having set
 * channels and sampleRate.
 */
#include "decoded_audio.hpp"

#include <mpg123.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

struct SndfileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

struct Mpg123Closer {
  void operator()(mpg123_handle* handle) const {
    mpg123_close(handle);
    mpg123_delete(handle);
  }
};

DecodedAudio decodeWav(const std::filesystem::path& path) {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
  if (!file) throw std::runtime_error("libsndfile cannot open " + path.string() + ": " + sf_strerror(nullptr));
  DecodedAudio audio;
  audio.sampleRate = info.samplerate;
  audio.channels = info.channels;
  // sf_readf_float counts frames, not samples, so the buffer holds frames times channels
  // interleaved floats.
  audio.samples.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  const sf_count_t read = sf_readf_float(file.get(), audio.samples.data(), info.frames);
  // A short read throws, so a truncated file is never measured with zero padding.
  if (read != info.frames) throw std::runtime_error("short read from " + path.string());
  return audio;
}

DecodedAudio decodeMp3(const std::filesystem::path& path) {
  int error = MPG123_OK;
  std::unique_ptr<mpg123_handle, Mpg123Closer> handle(mpg123_new(nullptr, &error));
  if (!handle) throw std::runtime_error(std::string("mpg123_new: ") + mpg123_plain_strerror(error));
  // Float output at whatever rate the stream has, so neither clipping nor resampling hides a fault.
  mpg123_format_none(handle.get());
  const long* rates = nullptr;
  std::size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  for (std::size_t i = 0; i < rateCount; ++i)
    mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
  if (mpg123_open(handle.get(), path.c_str()) != MPG123_OK)
    throw std::runtime_error("libmpg123 cannot open " + path.string() + ": " + mpg123_strerror(handle.get()));

  DecodedAudio audio;
  int encoding = 0;
  // The encoding is checked too, because the samples are reinterpreted as floats below.
  if (mpg123_getformat(handle.get(), &audio.sampleRate, &audio.channels, &encoding) != MPG123_OK ||
      encoding != MPG123_ENC_FLOAT_32)
    throw std::runtime_error("no float format for " + path.string());

  // 64 KiB per read, which is 16384 floats.
  std::vector<unsigned char> chunk(1 << 16);
  for (;;) {
    std::size_t bytes = 0;
    const int rc = mpg123_read(handle.get(), chunk.data(), chunk.size(), &bytes);
    const auto* floats = reinterpret_cast<const float*>(chunk.data());
    // Bytes are appended before rc is checked, so data returned together with MPG123_DONE is kept.
    audio.samples.insert(audio.samples.end(), floats, floats + bytes / sizeof(float));
    if (rc == MPG123_DONE) break;
    // MPG123_NEW_FORMAT does not stop decoding; any other code but OK and DONE throws.
    if (rc != MPG123_OK && rc != MPG123_NEW_FORMAT)
      throw std::runtime_error("decoding " + path.string() + " failed: " + mpg123_strerror(handle.get()));
  }
  return audio;
}

}  // namespace

float DecodedAudio::peak() const {
  float p = 0.0f;
  // Largest absolute sample over all channels. An empty file gives 0.
  for (float s : samples) p = std::max(p, std::abs(s));
  return p;
}

double DecodedAudio::rms(double fromSeconds, double toSeconds) const {
  // Seconds convert to frame indices by truncation. The start is clamped at 0 and the end at
  // frames(); at 44100 Hz, 10 to 14 s covers frames 441000 to 617400.
  const auto first = static_cast<std::size_t>(std::max(0.0, fromSeconds) * static_cast<double>(sampleRate));
  const auto last = std::min(frames(), static_cast<std::size_t>(toSeconds * static_cast<double>(sampleRate)));
  // An empty or reversed span gives 0 rather than dividing by zero.
  if (last <= first) return 0.0;
  double sum = 0.0;
  const auto ch = static_cast<std::size_t>(channels);
  for (std::size_t i = first * ch; i < last * ch; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  // The divisor counts every channel's samples, so a stereo result is the mean square over both
  // channels together.
  return std::sqrt(sum / static_cast<double>((last - first) * ch));
}

double DecodedAudio::mean(int channel) const {
  const auto ch = static_cast<std::size_t>(channels);
  double sum = 0.0;
  // Steps through one channel's samples by the channel count. The sum is divided by frames, and 0
  // frames gives 0.
  for (std::size_t i = static_cast<std::size_t>(channel); i < samples.size(); i += ch) sum += samples[i];
  return frames() == 0 ? 0.0 : sum / static_cast<double>(frames());
}

std::vector<float> DecodedAudio::mono() const {
  std::vector<float> out(frames(), 0.0f);
  const auto ch = static_cast<std::size_t>(channels);
  for (std::size_t i = 0; i < out.size(); ++i) {
    for (std::size_t c = 0; c < ch; ++c) out[i] += samples[i * ch + c];
    // Each frame's channels are averaged, so a mono file comes back unchanged.
    out[i] /= static_cast<float>(ch);
  }
  return out;
}

audiogen::AudioBuffer DecodedAudio::buffer(double fromSeconds, double toSeconds) const {
  const auto rate = static_cast<double>(sampleRate);
  const auto at = [&](double seconds) {
    // Seconds are clamped into the range 0 to frames() before truncation, so an out-of-range
    // request yields a shorter slice instead of reading past the samples.
    return static_cast<std::size_t>(std::clamp(seconds * rate, 0.0, static_cast<double>(frames())));
  };
  // last is kept at or above first, so a reversed span gives an empty buffer rather than a wrapped
  // size.
  const std::size_t first = at(fromSeconds), last = std::max(first, at(toSeconds));
  const auto ch = static_cast<std::size_t>(channels);
  audiogen::AudioBuffer out(channels, last - first);
  for (std::size_t c = 0; c < ch; ++c)
    for (std::size_t i = first; i < last; ++i) out.channel(static_cast<int>(c))[i - first] = samples[i * ch + c];
  return out;
}

DecodedAudio decodeAudioFile(const std::filesystem::path& path) {
  // The comparison is exact, so an upper-case extension such as .WAV falls through to the throw.
  if (path.extension() == ".wav") return decodeWav(path);
  if (path.extension() == ".mp3") return decodeMp3(path);
  throw std::runtime_error("unknown audio type: " + path.string());
}
