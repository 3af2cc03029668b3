// Writes the programme's music and sound effects into the directory given on the command line.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "assets/asset_writer.hpp"
#include "assets/catalogue.hpp"
#include "assets/cue_levels.hpp"

namespace {

// Result for one catalogue entry, kept at the same index as its Asset; error is set only when
// writeAsset threw, and renderSeconds is timed either way.
struct Outcome {
  bool ok = false;
  audiogen::WrittenAsset written{};
  double renderSeconds = 0.0;
  std::string error;
};

// Finds the asset with this file name and returns its outcome only if it was written, so an
// unknown name and a failed render both give nullptr, which printLevels shows as "?".
const Outcome* outcomeOf(std::string_view fileName, const std::vector<audiogen::Asset>& assets,
                         const std::vector<Outcome>& outcomes) {
  for (std::size_t i = 0; i < assets.size(); ++i)
    if (assets[i].fileName == fileName) return outcomes[i].ok ? &outcomes[i] : nullptr;
  return nullptr;
}

// One line per file with the levels read back from it; an effect adds one line per cue volume:
// its loudness at that volume against the music beneath it.
void printLevels(const std::vector<audiogen::Asset>& assets, const std::vector<Outcome>& outcomes) {
  std::printf("%-24s %8s %7s %9s %8s  %-6s %7s  %-24s %7s %6s\n", "file", "length", "LUFS", "true peak", "DC",
              "volume", "heard", "music", "LUFS", "LU");
  for (std::size_t i = 0; i < assets.size(); ++i) {
    const audiogen::Asset& asset = assets[i];
    const Outcome& o = outcomes[i];
    if (!o.ok) continue;
    const audiogen::Levels& levels = o.written.levels;
    // These columns total 60 characters (24 + 1 + 6 + 2 + 1 + 7 + 1 + 4 + 5 + 1 + 8), which is why
    // each further volume line is indented by 60.
    std::printf("%-24s %6.2f s %7.1f %4.1f dBTP %8.5f", std::string(asset.fileName).c_str(), o.written.seconds,
                levels.lufs, levels.truePeakDb, levels.dcOffset);
    const auto& volumes = asset.cues.volumes;
    if (volumes.empty()) std::printf("  (%.1f s to make)", o.renderSeconds);
    for (std::size_t v = 0; v < volumes.size(); ++v) {
      if (v > 0) std::printf("%*s", 60, "");  // under the file's own columns
      // The effect's loudness at this cue volume; the last column below is this minus the music's
      // LUFS.
      const double heard = audiogen::loudnessAtVolume(levels.lufs, volumes[v]);
      std::printf("  %-6.1f %7.1f", static_cast<double>(volumes[v]), heard);
      const Outcome* music = outcomeOf(asset.cues.music, assets, outcomes);
      if (asset.cues.music.empty()) std::printf("  %-24s", "(no row plays it)");
      else if (music == nullptr) std::printf("  %-24s %7s", std::string(asset.cues.music).c_str(), "?");
      else
        std::printf("  %-24s %7.1f %+6.1f", std::string(asset.cues.music).c_str(), music->written.levels.lufs,
                    heard - music->written.levels.lufs);
      std::printf("\n");
    }
    if (volumes.empty()) std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    // Exit code 2 marks wrong usage, 1 a directory or asset failure, 0 success.
    std::fprintf(stderr, "usage: %s <outdir>\n", argc > 0 ? argv[0] : "tarnvale_audio_gen");
    return 2;
  }
  // A failed encoder must surface as an error from write(), not kill the generator.
  std::signal(SIGPIPE, SIG_IGN);

  const std::filesystem::path directory = argv[1];
  try {
    std::filesystem::create_directories(directory);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cannot create %s: %s\n", directory.c_str(), e.what());
    return 1;
  }

  const auto& assets = audiogen::catalogue();
  std::vector<Outcome> outcomes(assets.size());
  std::atomic<std::size_t> next{0};
  const auto started = std::chrono::steady_clock::now();
  {
    // hardware_concurrency may report 0, so at least one worker is started, and never more workers
    // than assets.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(assets.size()));
    // jthreads join when pool leaves the enclosing block, so every outcome is final before total
    // is measured and printLevels reads them.
    std::vector<std::jthread> pool;
    for (unsigned w = 0; w < workers; ++w) {
      pool.emplace_back([&] {
        // Each worker claims indices from the shared atomic counter until it passes the end, so
        // every asset is rendered by exactly one thread and each Outcome slot has a single writer.
        for (std::size_t i = next++; i < assets.size(); i = next++) {
          const auto begin = std::chrono::steady_clock::now();
          try {
            outcomes[i].written = audiogen::writeAsset(assets[i], directory);
            outcomes[i].ok = true;
          } catch (const std::exception& e) {
            outcomes[i].error = e.what();
          }
          outcomes[i].renderSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        }
      });
    }
  }
  const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  printLevels(assets, outcomes);
  int failures = 0;
  for (std::size_t i = 0; i < assets.size(); ++i) {
    if (outcomes[i].ok) continue;
    ++failures;
    std::fprintf(stderr, "%s: %s\n", std::string(assets[i].fileName).c_str(), outcomes[i].error.c_str());
  }
  // The count is of files written, not of catalogue entries.
  std::printf("%zu files in %.1f s\n", assets.size() - static_cast<std::size_t>(failures), total);
  return failures == 0 ? 0 : 1;
}
