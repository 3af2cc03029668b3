// The sound effects as the programme plays them: each cue's loudness against the music beneath
// it, and what lets each effect carry: no rumble, the shuttle at full power at once, the
// spaceship audible on small speakers, the alarm in the band the ear is keenest in, and the home
// computer's tune in the key and tempo of the music it plays over.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "decoded_audio.hpp"
#include "file_test_name.hpp"
#include "dsp/loudness.hpp"
#include "spectrum.hpp"

namespace {

const std::filesystem::path kAudioDir = TARNVALE_AUDIO_DIR;
constexpr const char* kFirstTrack = "vorn-tessa.mp3";
constexpr const char* kSecondTrack = "vorn-tessa-secondo2.mp3";

// Integrated loudness of a file as a player decodes it; each file is decoded and measured once.
double loudnessOf(const std::string& name) {
  static std::map<std::string, double> measured;
  const auto found = measured.find(name);
  if (found != measured.end()) return found->second;
  return measured[name] = audiogen::integratedLoudness(decodeAudioFile(kAudioDir / name).buffer());
}

struct Cue {
  const char* label;
  const char* file;
  float volume;
  const char* music;
};

void PrintTo(const Cue& cue, std::ostream* os) { *os << cue.label; }

// Every effect the programme's rows play, at the volume they play it, over the music of the time:
// rows 2 to 26 run on the first soundtrack, rows 27 to 53 on the second.
const Cue kCues[] = {
    {"beepRow13", "SFX-BEEP.mp3", 0.5f, kFirstTrack},
    // Rows 15, 17, 19 and 21 start it at 0.1; the row after each raises it to 0.8, where it is heard.
    {"shuttleRows16To22", "SFX-SHUTTLE.mp3", 0.8f, kFirstTrack},
    {"bladeRow23", "SFX-BLADE.mp3", 0.5f, kFirstTrack},
    {"landingRow26", "SFX-LANDING.wav", 1.0f, kFirstTrack},
    {"bulkheadDoorRow28", "SFX_DOOR.mp3", 0.5f, kSecondTrack},
    {"alarmRows32And43", "SFX-ALARM2.mp3", 0.1f, kSecondTrack},
    {"homeComputerRow33", "SFX-C64.mp3", 0.7f, kSecondTrack},
    {"commandCenterRow34", "SFX-CommandCenter.mp3", 0.5f, kSecondTrack},
    {"slidingDoorRow37", "SFX-DOOR.mp3", 0.5f, kSecondTrack},
    {"powerUpRow38", "SFX-PowerUP.mp3", 0.3f, kSecondTrack},
    {"spaceshipRows41And42", "SFX-SPACESHIP.mp3", 0.5f, kSecondTrack},
    {"alarmRows46To50", "SFX-ALARM2.mp3", 0.2f, kSecondTrack},
    {"fireRow47", "SFX-FIRE2.mp3", 0.5f, kSecondTrack},
};

class EffectCue : public testing::TestWithParam<Cue> {};

// A cue's volume v moves the file's loudness by 20 log10(v) dB. Quieter than 10 LU under the
// music an effect is lost; louder than 3 LU over it, it drowns the music.
TEST_P(EffectCue, IsHeardBetweenTenUnderAndThreeOverTheMusic) {
  const Cue& cue = GetParam();
  const double heard = loudnessOf(cue.file) + 20.0 * std::log10(cue.volume);
  const double music = loudnessOf(cue.music);
  EXPECT_GE(heard - music, -10.0) << cue.file << " at " << cue.volume << ": " << heard << " LUFS over " << music;
  EXPECT_LE(heard - music, 3.0) << cue.file << " at " << cue.volume << ": " << heard << " LUFS over " << music;
}

INSTANTIATE_TEST_SUITE_P(Programme, EffectCue, testing::ValuesIn(kCues),
                         [](const auto& info) { return std::string(info.param.label); });

const char* const kEffectFiles[] = {
    "SFX-BEEP.mp3",          "SFX-BLADE.mp3",     "SFX-SHUTTLE.mp3", "SFX-LANDING.wav", "SFX-ALARM2.mp3",
    "SFX-DOOR.mp3",          "SFX_DOOR.mp3",      "SFX-CommandCenter.mp3", "SFX-SPACESHIP.mp3", "SFX-C64.mp3",
    "SFX-FIRE2.mp3",         "SFX-PowerUP.mp3",   "SFX-AUTODEFENSE.mp3",
};

class EffectFile : public testing::TestWithParam<const char*> {};

// Below 20 Hz nothing is heard, yet such energy costs headroom and shakes small speakers; a
// high-pass at 25-30 Hz leaves well under 1 % of the energy there.
TEST_P(EffectFile, CarriesAlmostNothingBelowTwentyHertz) {
  const DecodedAudio audio = decodeAudioFile(kAudioDir / GetParam());
  const PowerSpectrum spectrum(audio.mono(), audio.sampleRate, 16384);
  EXPECT_LT(spectrum.fraction(0.0, 20.0), 0.01);
}

INSTANTIATE_TEST_SUITE_P(AllThirteen, EffectFile, testing::ValuesIn(kEffectFiles),
                         [](const auto& info) { return fileTestName(info.param); });

// Each cue restarts the shuttle, and the next row raises it to full volume as soon as 1.5 s later:
// by then it must be at full throttle, and from the start it must sound, not fade in.
TEST(ShuttleEngine, SoundsAtOnceAndReachesFullThrottleWithinOneAndAHalfSeconds) {
  const DecodedAudio audio = decodeAudioFile(kAudioDir / "SFX-SHUTTLE.mp3");
  ASSERT_GT(audio.seconds(), 4.0);
  const double whole = audiogen::integratedLoudness(audio.buffer());
  const double atOneAndAHalf = audiogen::integratedLoudness(audio.buffer(1.1, 1.5));
  EXPECT_GE(atOneAndAHalf, whole - 1.0) << "400 ms up to 1.5 s against the whole file";
  // Past a 20 ms fade-in the idling engine is already there, within 12 dB of full throttle.
  const double early = audio.rms(0.02, 0.12);
  const double full = audio.rms(1.5, audio.seconds() - 1.0);
  EXPECT_GT(20.0 * std::log10(early / full), -12.0);
}

// Laptop and phone speakers give little below 200 Hz; the hum must reach into the band above.
TEST(SpaceshipHum, CarriesAQuarterOfItsEnergyBetweenTwoAndEightHundredHertz) {
  const DecodedAudio audio = decodeAudioFile(kAudioDir / "SFX-SPACESHIP.mp3");
  const PowerSpectrum spectrum(audio.mono(), audio.sampleRate, 16384);
  EXPECT_GT(spectrum.fraction(200.0, 800.0), 0.25);
}

TEST(AlarmKlaxon, TonesSitBetweenOneAndThreeKilohertz) {
  const DecodedAudio audio = decodeAudioFile(kAudioDir / "SFX-ALARM2.mp3");
  const PowerSpectrum spectrum(audio.mono(), audio.sampleRate, 8192);
  EXPECT_GT(spectrum.fraction(1000.0, 3000.0), 0.7);
  EXPECT_LT(spectrum.fraction(0.0, 1000.0), 0.05);
  const double strongest = spectrum.binHz(spectrum.strongestBin(0.0, 22050.0));
  EXPECT_GE(strongest, 1000.0);
  EXPECT_LE(strongest, 3000.0);
}

// Moments where the level jumps by 6 dB or more within 20 ms, at least 60 ms apart.
std::vector<double> onsets(const DecodedAudio& audio) {
  const std::vector<float> mono = audio.mono();
  const auto hop = static_cast<std::size_t>(audio.sampleRate / 100);
  std::vector<double> levelDb;
  for (std::size_t start = 0; start + hop <= mono.size(); start += hop) {
    double sum = 0.0;
    for (std::size_t i = start; i < start + hop; ++i) sum += static_cast<double>(mono[i]) * mono[i];
    levelDb.push_back(10.0 * std::log10(sum / static_cast<double>(hop) + 1e-10));
  }
  const double loudest = *std::max_element(levelDb.begin(), levelDb.end());
  std::vector<double> found;
  for (std::size_t i = 1; i + 3 < levelDb.size(); ++i) {
    const double rise = levelDb[i + 2] - levelDb[i];
    const double before = levelDb[i + 1] - levelDb[i - 1];
    const double after = levelDb[i + 3] - levelDb[i + 1];
    if (rise < 6.0 || rise < before || rise <= after || levelDb[i + 2] < loudest - 30.0) continue;
    const double when = static_cast<double>(i + 1) * 0.01;
    if (found.empty() || when - found.back() > 0.06) found.push_back(when);
  }
  return found;
}

// The tune plays over music at 120 bpm and starts as its cue fires: its notes and drums fall on
// sixteenths of 125 ms counted from the file's start.
TEST(HomeComputerTune, PlaysOnTheMusicsSixteenthGrid) {
  const std::vector<double> found = onsets(decodeAudioFile(kAudioDir / "SFX-C64.mp3"));
  ASSERT_GE(found.size(), 16u);
  constexpr double kSixteenth = 60.0 / 120.0 / 4.0;
  const auto onGrid = std::count_if(found.begin(), found.end(), [&](double t) {
    return std::abs(t - std::round(t / kSixteenth) * kSixteenth) < 0.015;
  });
  EXPECT_GE(static_cast<double>(onGrid) / static_cast<double>(found.size()), 0.8) << onGrid << " of " << found.size();
}

// Share of the energy between 100 Hz and 2 kHz on each pitch class, C first.
std::array<double, 12> pitchClasses(const DecodedAudio& audio) {
  const PowerSpectrum spectrum(audio.mono(), audio.sampleRate, 8192);
  std::array<double, 12> energy{};
  double total = 0.0;
  for (std::size_t k = 1; k < spectrum.bins(); ++k) {
    const double hz = spectrum.binHz(k);
    if (hz < 100.0 || hz > 2000.0) continue;
    const auto note = static_cast<long>(std::lround(69.0 + 12.0 * std::log2(hz / 440.0)));
    energy[static_cast<std::size_t>(((note % 12) + 12) % 12)] += spectrum.power(k);
    total += spectrum.power(k);
  }
  for (double& e : energy) e /= total;
  return energy;
}

// In D minor, over the passage's D minor and B-flat chords: D is the strongest pitch class, and
// the four outside the key (E-flat, F-sharp, G-sharp, B) hold little, only what the pulse waves'
// overtones put there.
TEST(HomeComputerTune, IsInDMinor) {
  const std::array<double, 12> energy = pitchClasses(decodeAudioFile(kAudioDir / "SFX-C64.mp3"));
  constexpr std::size_t kD = 2;
  EXPECT_EQ(std::max_element(energy.begin(), energy.end()) - energy.begin(), static_cast<std::ptrdiff_t>(kD));
  const double outside = energy[3] + energy[6] + energy[8] + energy[11];
  EXPECT_LT(outside, 0.1);
}

class SpectrumOfATone : public testing::TestWithParam<double> {};

TEST_P(SpectrumOfATone, PutsItsEnergyAndPeakAtTheTone) {
  const double hz = GetParam();
  std::vector<float> tone(44100);
  for (std::size_t i = 0; i < tone.size(); ++i)
    tone[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / 44100.0));
  const PowerSpectrum spectrum(tone, 44100, 8192);
  EXPECT_GT(spectrum.fraction(hz * 0.97 - 20.0, hz * 1.03 + 20.0), 0.99);
  EXPECT_NEAR(spectrum.binHz(spectrum.strongestBin(0.0, 22050.0)), hz, spectrum.binHz(1));
}

INSTANTIATE_TEST_SUITE_P(Tones, SpectrumOfATone, testing::Values(60.0, 1000.0, 9000.0));

}  // namespace
