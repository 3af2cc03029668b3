// Writes the programme's music and sound effects into the directory given on the command line.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "assets/asset_writer.hpp"
#include "assets/catalogue.hpp"

namespace {

struct Outcome {
  bool ok = false;
  audiogen::WrittenAsset written{};
  double renderSeconds = 0.0;
  std::string error;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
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
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(assets.size()));
    std::vector<std::jthread> pool;
    for (unsigned w = 0; w < workers; ++w) {
      pool.emplace_back([&] {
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

  int failures = 0;
  for (std::size_t i = 0; i < assets.size(); ++i) {
    const Outcome& o = outcomes[i];
    if (o.ok) {
      std::printf("%-26s %7.2f s  %6.1f LUFS  peak %5.1f dBFS  (%.1f s to make)\n", std::string(assets[i].fileName).c_str(),
                  o.written.seconds, o.written.levels.lufs, o.written.levels.peakDb, o.renderSeconds);
    } else {
      ++failures;
      std::fprintf(stderr, "%s: %s\n", std::string(assets[i].fileName).c_str(), o.error.c_str());
    }
  }
  std::printf("%zu files in %.1f s\n", assets.size() - static_cast<std::size_t>(failures), total);
  return failures == 0 ? 0 : 1;
}
