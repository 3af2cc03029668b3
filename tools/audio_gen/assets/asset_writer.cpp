#include "assets/asset_writer.hpp"

#include <stdexcept>
#include <string>

#include "core/decibels.hpp"
#include "dsp/loudness.hpp"
#include "output/mp3_encoder.hpp"
#include "output/mp3_peak.hpp"
#include "output/wav_writer.hpp"

namespace audiogen {
namespace {

// What a player decodes from an MP3 stays under -1 dBFS, with a little margin.
constexpr float kDecodedCeilingDb = -1.1f;
constexpr int kEncodeAttempts = 3;

Levels writeMp3UnderCeiling(const std::filesystem::path& path, AudioBuffer& audio) {
  const Mp3Settings settings{.kilobitsPerSecond = audio.channels() == 2 ? 192 : 160};
  const float ceiling = dbToGain(kDecodedCeilingDb);
  for (int attempt = 1;; ++attempt) {
    writeMp3(path, audio, settings);
    const float peak = decodedMp3Peak(path);
    if (peak <= ceiling) return {integratedLoudness(audio), gainToDb(peak)};
    if (attempt == kEncodeAttempts)
      throw std::runtime_error("decoded peak stays at " + std::to_string(gainToDb(peak)) + " dBFS");
    // Overshoot scales with the signal, so lowering the input by the excess (and a little more) lands it.
    audio.scale(ceiling / peak * 0.98f);
  }
}

}  // namespace

WrittenAsset writeAsset(const Asset& asset, const std::filesystem::path& directory) {
  AudioBuffer audio = asset.render();
  Levels levels = master(audio, asset.mastering);

  const std::filesystem::path target = directory / asset.fileName;
  std::filesystem::path partial = target;
  partial += ".partial";
  if (asset.container == Container::wav) writeWav(partial, audio);
  else levels = writeMp3UnderCeiling(partial, audio);
  // A build interrupted mid-write must not leave a truncated file that looks up to date.
  std::filesystem::rename(partial, target);
  return {audio.seconds(), levels};
}

}  // namespace audiogen
