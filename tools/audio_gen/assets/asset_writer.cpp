#include "assets/asset_writer.hpp"

#include <stdexcept>
#include <string>

#include "core/decibels.hpp"
#include "output/audio_reader.hpp"
#include "output/mp3_encoder.hpp"
#include "output/wav_writer.hpp"

namespace audiogen {
namespace {

// What a player decodes from an MP3 keeps its true peak under -1 dBFS, with a margin.
constexpr float kDecodedCeilingDb = -1.3f;
constexpr int kEncodeAttempts = 3;

struct ReadBack {
  double seconds;
  Levels levels;
};

ReadBack measured(const AudioBuffer& audio) { return {audio.seconds(), measureLevels(audio)}; }

ReadBack writeMp3UnderCeiling(const std::filesystem::path& path, AudioBuffer& audio) {
  const Mp3Settings settings{.kilobitsPerSecond = audio.channels() == 2 ? 192 : 160};
  for (int attempt = 1;; ++attempt) {
    writeMp3(path, audio, settings);
    const ReadBack file = measured(readMp3(path));
    if (file.levels.truePeakDb <= kDecodedCeilingDb) return file;
    if (attempt == kEncodeAttempts)
      throw std::runtime_error("decoded true peak stays at " + std::to_string(file.levels.truePeakDb) + " dBFS");
    // Overshoot scales with the signal, so lowering the input by the excess (and a little more) lands it.
    audio.scale(dbToGain(kDecodedCeilingDb - file.levels.truePeakDb) * 0.98f);
  }
}

ReadBack writeAndReadBack(const Asset& asset, const std::filesystem::path& path, AudioBuffer& audio) {
  if (asset.container == Container::mp3) return writeMp3UnderCeiling(path, audio);
  writeWav(path, audio);
  return measured(readWav(path));
}

}  // namespace

WrittenAsset writeAsset(const Asset& asset, const std::filesystem::path& directory) {
  AudioBuffer audio = asset.render();
  master(audio, asset.mastering);

  const std::filesystem::path target = directory / asset.fileName;
  std::filesystem::path partial = target;
  partial += ".partial";
  const ReadBack written = writeAndReadBack(asset, partial, audio);
  // A build interrupted mid-write must not leave a truncated file that looks up to date.
  std::filesystem::rename(partial, target);
  return {written.seconds, written.levels};
}

}  // namespace audiogen
