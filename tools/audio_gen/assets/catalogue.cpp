#include "assets/catalogue.hpp"

#include "effects/effects.hpp"
#include "music/mixdown.hpp"
#include "music/songs/songs.hpp"

namespace audiogen {
namespace {

constexpr Mastering kMusic{.targetLufs = -15.0f, .maxLimitingDb = 6.0f};
// The intro plays at volume 0 and only keeps time: quiet and gentle.
constexpr Mastering kIntro{.targetLufs = -26.0f, .maxLimitingDb = 0.0f};
constexpr Mastering kEffect{.targetLufs = -15.0f, .maxLimitingDb = 3.0f};
// Gunfire is mostly peaks; it takes harder limiting to be heard.
constexpr Mastering kGunfire{.targetLufs = -15.0f, .maxLimitingDb = 6.0f};

}  // namespace

const std::vector<Asset>& catalogue() {
  static const std::vector<Asset> assets{
      {"vorn-tessa-secondo2.mp3", Container::mp3, [] { return renderSong(secondSoundtrack()); }, kMusic},
      {"vorn-tessa.mp3", Container::mp3, [] { return renderSong(firstSoundtrack()); }, kMusic},
      {"intro.wav", Container::wav, introDrone, kIntro},
      {"SFX-CommandCenter.mp3", Container::mp3, commandCenter, kEffect},
      {"SFX-SPACESHIP.mp3", Container::mp3, spaceshipHum, kEffect},
      {"SFX-SHUTTLE.mp3", Container::mp3, shuttleEngine, kEffect},
      {"SFX-C64.mp3", Container::mp3, homeComputerTune, kEffect},
      {"SFX-LANDING.wav", Container::wav, landingGear, kEffect},
      {"SFX-AUTODEFENSE.mp3", Container::mp3, autoDefence, kGunfire},
      {"SFX-ALARM2.mp3", Container::mp3, alarmKlaxon, kEffect},
      {"SFX_DOOR.mp3", Container::mp3, bulkheadDoor, kEffect},
      {"SFX-PowerUP.mp3", Container::mp3, powerUp, kEffect},
      {"SFX-FIRE2.mp3", Container::mp3, blasterFire, kGunfire},
      {"SFX-BLADE.mp3", Container::mp3, bladeSwish, kEffect},
      {"SFX-DOOR.mp3", Container::mp3, slidingDoor, kEffect},
      {"SFX-BEEP.mp3", Container::mp3, uiBeep, kEffect},
  };
  return assets;
}

}  // namespace audiogen
