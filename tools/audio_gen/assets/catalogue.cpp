#include "assets/catalogue.hpp"

#include "assets/cue_levels.hpp"
#include "effects/effects.hpp"
#include "music/mixdown.hpp"
#include "music/songs/songs.hpp"

namespace audiogen {
namespace {

constexpr Mastering kMusic{.targetLufs = -15.0f, .maxLimitingDb = 6.0f};
// The intro plays at volume 0 and only keeps time: quiet and gentle.
constexpr Mastering kIntro{.targetLufs = -26.0f, .maxLimitingDb = 0.0f};

constexpr std::string_view kFirstTrack = "vorn-tessa.mp3";
constexpr std::string_view kSecondTrack = "vorn-tessa-secondo2.mp3";
constexpr float kEffectHighPassHz = 28.0f;
constexpr float kEffectLimitingDb = 3.0f;
// Gunfire is mostly peaks; it takes harder limiting to be heard.
constexpr float kGunfireLimitingDb = 6.0f;
// A steady drone's highest peaks are brief and random: limiting them harder goes unheard.
constexpr float kDroneLimitingDb = 5.0f;

// An effect made as loud as its cues need over the music, which is mastered to one level.
Asset effect(std::string_view fileName, AudioBuffer (*render)(), CuePlay cues, float maxLimitingDb = kEffectLimitingDb,
             Container container = Container::mp3) {
  const Mastering mastering{.targetLufs = static_cast<float>(cueTargetLufs(kMusic.targetLufs, cues.volumes)),
                            .maxLimitingDb = maxLimitingDb,
                            .highPassHz = kEffectHighPassHz};
  return {fileName, container, render, mastering, std::move(cues)};
}

}  // namespace

const std::vector<Asset>& catalogue() {
  static const std::vector<Asset> assets{
      {kSecondTrack, Container::mp3, [] { return renderSong(secondSoundtrack()); }, kMusic},
      {kFirstTrack, Container::mp3, [] { return renderSong(firstSoundtrack()); }, kMusic},
      {"intro.wav", Container::wav, introDrone, kIntro},
      effect("SFX-CommandCenter.mp3", commandCenter, {{0.5f}, kSecondTrack}),
      effect("SFX-SPACESHIP.mp3", spaceshipHum, {{0.5f}, kSecondTrack}, kDroneLimitingDb),
      // Each cue starts it at 0.1 and the next take raises it to 0.8: heard at 0.8.
      effect("SFX-SHUTTLE.mp3", shuttleEngine, {{0.8f}, kFirstTrack}),
      effect("SFX-C64.mp3", homeComputerTune, {{0.7f}, kSecondTrack}),
      effect("SFX-LANDING.wav", landingGear, {{1.0f}, kFirstTrack}, kEffectLimitingDb, Container::wav),
      // Its cue has no row; made for its cue volume all the same.
      effect("SFX-AUTODEFENSE.mp3", autoDefence, {{0.5f}, {}}, kGunfireLimitingDb),
      effect("SFX-ALARM2.mp3", alarmKlaxon, {{0.1f, 0.2f}, kSecondTrack}),
      effect("SFX_DOOR.mp3", bulkheadDoor, {{0.5f}, kSecondTrack}),
      effect("SFX-PowerUP.mp3", powerUp, {{0.3f}, kSecondTrack}),
      effect("SFX-FIRE2.mp3", blasterFire, {{0.5f}, kSecondTrack}, kGunfireLimitingDb),
      effect("SFX-BLADE.mp3", bladeSwish, {{0.5f}, kFirstTrack}),
      effect("SFX-DOOR.mp3", slidingDoor, {{0.5f}, kSecondTrack}),
      effect("SFX-BEEP.mp3", uiBeep, {{0.5f}, kFirstTrack}),
  };
  return assets;
}

}  // namespace audiogen
