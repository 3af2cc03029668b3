/*
 * Writes an audio buffer as a 16-bit PCM WAV at kSampleRate with libsndfile, converting it through
 * toPcm16 first.
 */
#include "output/wav_writer.hpp"

#include <sndfile.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "output/pcm16.hpp"

namespace audiogen {
namespace {

struct SndfileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

}  // namespace

void writeWav(const std::filesystem::path& path, const AudioBuffer& audio) {
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = audio.channels();
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  // sf_open reads the rate, channel count and format from info; the handle closes the file if a
  // later step throws.
  SndfileHandle file(sf_open(path.c_str(), SFM_WRITE, &info));
  // With a null handle, sf_strerror reports why the last open failed.
  if (!file) throw std::runtime_error("cannot write " + path.string() + ": " + sf_strerror(nullptr));

  const std::vector<std::int16_t> pcm = toPcm16(audio);
  const auto frames = static_cast<sf_count_t>(audio.frames());
  // The count is in frames, each holding one sample per channel, which matches the interleaved
  // buffer.
  if (sf_writef_short(file.get(), pcm.data(), frames) != frames)
    throw std::runtime_error("short write to " + path.string() + ": " + sf_strerror(file.get()));
  // Closing flushes the header; a failure there would otherwise go unnoticed.
  if (sf_close(file.release()) != 0) throw std::runtime_error("cannot finish " + path.string());
}

}  // namespace audiogen
