// The WAV writer, the MP3 encoder pipe and the child process beneath it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "decoded_audio.hpp"
#include "assets/asset_writer.hpp"
#include "dsp/true_peak.hpp"
#include "output/audio_reader.hpp"
#include "output/child_process.hpp"
#include "output/mp3_encoder.hpp"
#include "output/wav_writer.hpp"

namespace audiogen {
namespace {

class ScratchDirectory {
public:
  ScratchDirectory()
      : path_(std::filesystem::temp_directory_path() / ("audio_gen_test_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchDirectory() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

// A 440 Hz tone on the left and 660 Hz on the right (when stereo), at 0.5.
AudioBuffer tone(int channels, double seconds) {
  AudioBuffer out(channels, framesFor(seconds));
  for (int c = 0; c < channels; ++c) {
    auto ch = out.channel(c);
    const double hz = c == 0 ? 440.0 : 660.0;
    for (std::size_t i = 0; i < ch.size(); ++i)
      ch[i] = 0.5f * static_cast<float>(std::sin(kTwoPi * hz * static_cast<double>(i) / kSampleRate));
  }
  return out;
}

class Container : public testing::TestWithParam<int> {
protected:
  ScratchDirectory scratch_;
};

TEST_P(Container, WavKeepsChannelsLengthAndLevel) {
  const auto path = scratch_.path() / "tone.wav";
  writeWav(path, tone(GetParam(), 1.5));
  const DecodedAudio decoded = decodeAudioFile(path);
  EXPECT_EQ(decoded.sampleRate, 44100);
  EXPECT_EQ(decoded.channels, GetParam());
  EXPECT_EQ(decoded.frames(), framesFor(1.5));
  EXPECT_NEAR(decoded.peak(), 0.5f, 1e-3f);
  const AudioBuffer readBack = readWav(path);
  ASSERT_EQ(readBack.frames(), decoded.frames());
  EXPECT_FLOAT_EQ(readBack.peak(), decoded.peak());
}

// Raw PCM carries no channel count: a mono buffer read as stereo would come out half as long.
TEST_P(Container, Mp3KeepsChannelsLengthAndLevel) {
  const auto path = scratch_.path() / "tone.mp3";
  writeMp3(path, tone(GetParam(), 1.5), {.kilobitsPerSecond = 160});
  const DecodedAudio decoded = decodeAudioFile(path);
  EXPECT_EQ(decoded.sampleRate, 44100);
  EXPECT_EQ(decoded.channels, GetParam());
  EXPECT_NEAR(decoded.seconds(), 1.5, 0.03);
  EXPECT_NEAR(decoded.peak(), 0.5f, 0.03f);
  // The generator reads its own files back to check their peaks: it must see what a player decodes.
  const AudioBuffer readBack = readMp3(path);
  ASSERT_EQ(readBack.channels(), decoded.channels);
  ASSERT_EQ(readBack.frames(), decoded.frames());
  EXPECT_FLOAT_EQ(readBack.peak(), decoded.peak());
}

INSTANTIATE_TEST_SUITE_P(MonoAndStereo, Container, testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? std::string("mono") : std::string("stereo"); });

// The generator measures its files by reading them back; a file that does not decode must say so.
TEST(AudioReader, RefusesFilesThatDoNotDecode) {
  ScratchDirectory scratch;
  const auto path = scratch.path() / "text";
  std::ofstream(path) << std::string(4096, 'x');
  EXPECT_THROW(readMp3(path), std::runtime_error);
  EXPECT_THROW(readWav(path), std::runtime_error);
  EXPECT_THROW(readWav(scratch.path() / "absent.wav"), std::runtime_error);
}

struct LoudToneCase {
  const char* name;
  const char* fileName;
  audiogen::Container container;
  AudioBuffer (*render)();
};

class AssetWriter : public testing::TestWithParam<LoudToneCase> {
protected:
  ScratchDirectory scratch_;
};

// Pushed far past what it can reach, a tone is held at the ceiling; read back it must stay under
// -1 dBFS between its samples as well. A quarter-rate tone sampled 45 degrees off its crests shows
// only 71 % of its height in its samples.
TEST_P(AssetWriter, KeepsTheReadBackTruePeakUnderMinusOneDecibel) {
  const LoudToneCase& c = GetParam();
  const Asset asset{c.fileName, c.container, c.render, {.targetLufs = 20.0f, .maxLimitingDb = 0.0f}};
  const WrittenAsset written = writeAsset(asset, scratch_.path());
  const DecodedAudio decoded = decodeAudioFile(scratch_.path() / c.fileName);
  EXPECT_LT(truePeak(decoded.buffer()), 0.891f);
  EXPECT_LT(written.levels.truePeakDb, -1.0f);
  EXPECT_GT(written.levels.truePeakDb, -3.0f) << "held at the ceiling, not far under it";
}

AudioBuffer quarterRateTone() {
  AudioBuffer out(2, framesFor(2.0));
  for (int c = 0; c < 2; ++c)
    for (std::size_t i = 0; i < out.frames(); ++i)
      out.channel(c)[i] = 0.5f * static_cast<float>(std::sin(kPi / 2.0 * static_cast<double>(i) + kPi / 4.0));
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Tones, AssetWriter,
    testing::Values(LoudToneCase{"mp3", "tone.mp3", audiogen::Container::mp3, [] { return tone(2, 2.0); }},
                    LoudToneCase{"wav", "tone.wav", audiogen::Container::wav, [] { return tone(2, 2.0); }},
                    LoudToneCase{"mp3BetweenSamples", "tone.mp3", audiogen::Container::mp3, quarterRateTone},
                    LoudToneCase{"wavBetweenSamples", "tone.wav", audiogen::Container::wav, quarterRateTone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mp3Encoder, SameInputGivesTheSameBytes) {
  ScratchDirectory scratch;
  const AudioBuffer audio = tone(2, 1.0);
  writeMp3(scratch.path() / "a.mp3", audio, {});
  writeMp3(scratch.path() / "b.mp3", audio, {});
  const auto read = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const auto first = read(scratch.path() / "a.mp3");
  EXPECT_GT(first.size(), 10000u);
  EXPECT_EQ(first, read(scratch.path() / "b.mp3"));
}

struct ChildCase {
  const char* name;
  std::vector<std::string> arguments;
  bool succeeds;
  const char* messagePart;  // expected in the error
};

class Child : public testing::TestWithParam<ChildCase> {};

TEST_P(Child, ReportsHowTheProgramEnded) {
  // As in the generator: a reader that went away must fail the write, not kill the process.
  std::signal(SIGPIPE, SIG_IGN);
  const ChildCase& c = GetParam();
  const std::vector<std::byte> input(1 << 20, std::byte{'x'});  // more than a pipe holds
  auto run = [&] {
    ChildProcess child(c.arguments);
    child.write(input);
    child.finish();
  };
  if (c.succeeds) {
    EXPECT_NO_THROW(run());
  } else {
    try {
      run();
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, Child,
    testing::Values(ChildCase{"readsAll", {"sh", "-c", "cat > /dev/null"}, true, ""},
                    ChildCase{"exitsNonZero", {"sh", "-c", "cat > /dev/null; echo broken >&2; exit 3"}, false, "broken"},
                    ChildCase{"stopsReading", {"sh", "-c", "echo gone >&2"}, false, "gone"},
                    ChildCase{"missingProgram", {"no-such-program-here"}, false, "no-such-program-here"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace audiogen
