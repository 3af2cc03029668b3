// The two soundtracks as the programme plays them, decoded from their files: impacts on time, the
// first one over before the second starts, and a bright close.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>

#include "decoded_audio.hpp"
#include "dsp/filter.hpp"
#include "music/score.hpp"
#include "music/songs/cut_times.hpp"
#include "music/songs/songs.hpp"

namespace {

const std::filesystem::path kAudioDir = TARNVALE_AUDIO_DIR;

double decibels(double rms) { return 20.0 * std::log10(std::max(rms, 1e-9)); }

struct ScoredSoundtrack {
  const char* label;
  const char* name;
  audiogen::Song (*song)();
};

void PrintTo(const ScoredSoundtrack& soundtrack, std::ostream* os) { *os << soundtrack.name; }

const ScoredSoundtrack kScoredSoundtracks[] = {
    {"first", "vorn-tessa.mp3", audiogen::firstSoundtrack},
    {"second", "vorn-tessa-secondo2.mp3", audiogen::secondSoundtrack},
};

class HeardOnTime : public testing::TestWithParam<ScoredSoundtrack> {};

// Where the level jumps most within a quarter second of `seconds`: the 10 ms after a moment against
// the 30 ms before it. Returns the moment and the jump in decibels.
std::pair<double, double> sharpestRise(const DecodedAudio& audio, double seconds) {
  std::pair<double, double> best{seconds, -1e9};
  for (double t = seconds - 0.25; t <= seconds + 0.25; t += 0.001) {
    const double rise = decibels(audio.rms(t, t + 0.01)) - decibels(audio.rms(t - 0.03, t));
    if (rise > best.second) best = {t, rise};
  }
  return best;
}

// The score puts the impacts on cuts; the file must sound them there, encoder and decoder included.
TEST_P(HeardOnTime, EveryImpactStrikesWithinFiftyMillisecondsOfItsPlace) {
  const audiogen::Score score = audiogen::compose(GetParam().song());
  const DecodedAudio audio = decodeAudioFile(kAudioDir / GetParam().name);
  ASSERT_FALSE(score.impact.empty());
  for (const audiogen::NoteEvent& impact : score.impact) {
    const auto [heard, rise] = sharpestRise(audio, impact.start);
    EXPECT_NEAR(heard, impact.start, 0.05) << "impact at " << impact.start;
    EXPECT_GT(rise, 6.0) << "impact at " << impact.start << " is not a clear attack";
  }
}

INSTANTIATE_TEST_SUITE_P(BothSoundtracks, HeardOnTime, testing::ValuesIn(kScoredSoundtracks),
                         [](const auto& info) { return std::string(info.param.label); });

// The second soundtrack starts in the frame after row 27 comes on screen; the first must be over.
TEST(FirstSoundtrack, HasFadedOutAsRow27ComesOnScreen) {
  const DecodedAudio audio = decodeAudioFile(kAudioDir / "vorn-tessa.mp3");
  const double row26 = audiogen::cutSeconds(audiogen::kFirstSoundtrackCuts, 26);
  const double row27 = audiogen::cutSeconds(audiogen::kFirstSoundtrackCuts, 27);
  EXPECT_GT(decibels(audio.rms(row26, row26 + 4.0)), -30.0) << "the landing plays";
  EXPECT_LT(decibels(audio.rms(row27 - 0.1, row27)), -60.0);
  EXPECT_LT(decibels(audio.rms(row27, audio.seconds())), -80.0) << "the clock runs on in silence";
}

// The closing flight (row 52) carries a line high above its pads: a fair share of its energy lies
// above 2 kHz, as in the busy sections, where a dark pad alone leaves under half a percent.
TEST(SecondSoundtrack, TheClosingFlightIsBright) {
  const DecodedAudio audio = decodeAudioFile(kAudioDir / "vorn-tessa-secondo2.mp3");
  const double from = audiogen::cutSeconds(audiogen::kSecondSoundtrackCuts, 52);
  const double to = audiogen::cutSeconds(audiogen::kSecondSoundtrackCuts, 53);
  audiogen::StateVariableFilter highPass;
  highPass.set(2000.0, 0.0);
  double high = 0.0, all = 0.0;
  const auto channels = static_cast<std::size_t>(audio.channels);
  for (auto i = static_cast<std::size_t>(from * 44100.0); i < static_cast<std::size_t>(to * 44100.0); ++i) {
    float mono = 0.0f;
    for (std::size_t c = 0; c < channels; ++c) mono += audio.samples[i * channels + c];
    const float h = highPass.highpass(mono);
    high += h * h;
    all += mono * mono;
  }
  EXPECT_GT(high / all, 0.015);
}

}  // namespace
