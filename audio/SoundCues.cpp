#include "audio/SoundCues.h"

#include "app/ZuzudiZezOri.h"
#include "audio/Playback.h"
#include "audio/SoundHandles.h"
#include "effects/ClockState.h"
#include "effects/Effect.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

enum class CueAction {
    MusicStart,          // start the file as music
    MusicStartAtVolume,  // start the file as music, then set the music channel's volume
    Effect,              // play the file on the effect channel at the volume
    EffectVolume,        // set the effect channel's volume
    EffectStop,          // stop the effect channel, then set its volume
};

struct SoundCue {
    std::int32_t code;
    CueAction action;
    const char* file;
    float volume;
};

// In the order the codes are compared.
constexpr std::array<SoundCue, 21> kSoundCues{{
    {1, CueAction::MusicStart, "vorn-tessa-secondo2.mp3", 0.0f},
    {2, CueAction::MusicStart, "vorn-tessa.mp3", 0.0f},
    {21, CueAction::MusicStartAtVolume, "intro.wav", 0.0f},
    {3, CueAction::Effect, "SFX-BEEP.mp3", 0.5f},
    {9, CueAction::Effect, "SFX-BLADE.mp3", 0.5f},
    {16, CueAction::EffectVolume, nullptr, 0.8f},
    {17, CueAction::Effect, "SFX-SHUTTLE.mp3", 0.1f},
    {18, CueAction::Effect, "SFX-LANDING.wav", 1.0f},
    {19, CueAction::EffectStop, nullptr, 0.0f},
    {11, CueAction::Effect, "SFX-ALARM2.mp3", 0.1f},
    {22, CueAction::Effect, "SFX-ALARM2.mp3", 0.2f},
    {12, CueAction::Effect, "SFX-DOOR.mp3", 0.5f},
    {13, CueAction::Effect, "SFX-CommandCenter.mp3", 0.5f},
    {14, CueAction::Effect, "SFX-SPACESHIP.mp3", 0.5f},
    {15, CueAction::Effect, "SFX-BLADE.mp3", 0.5f},
    {20, CueAction::Effect, "SFX-C64.mp3", 0.7f},
    {10, CueAction::Effect, "SFX_DOOR.mp3", 0.5f},
    {6, CueAction::Effect, "SFX-FIRE2.mp3", 0.5f},
    {7, CueAction::Effect, "SFX-PowerUP.mp3", 0.3f},
    {8, CueAction::Effect, "SFX-AUTODEFENSE.mp3", 0.5f},
    {4, CueAction::Effect, "SFX-CommandCenter.mp3", 0.5f},
}};

// The music restarts the programme clock: the on-screen effect's local time and its switch
// time count from the new stream's start.
void startMusic(ZuzudiZezOri& app, const SoundCue& cue)
{
    gEffectStart = 0.0f;
    app.playMusic(cue.file);
    if (cue.action == CueAction::MusicStartAtVolume) {
        gMusicChannel.setVolume(cue.volume);
    }
    gMusicPosMs = 0;
    const float duration = gEffects[static_cast<std::size_t>(gEffectIndex)].duration;
    app.mTransStart = static_cast<double>(0.0f + duration);
}

} // namespace

void fireSoundCue(ZuzudiZezOri& app, std::int32_t code)
{
    const auto* cue = std::find_if(kSoundCues.begin(), kSoundCues.end(),
                                   [code](const SoundCue& row) { return row.code == code; });
    if (cue == kSoundCues.end()) {
        return;
    }
    switch (cue->action) {
    case CueAction::MusicStart:
    case CueAction::MusicStartAtVolume:
        startMusic(app, *cue);
        break;
    case CueAction::Effect:
        playSfx(cue->file, cue->volume);
        break;
    case CueAction::EffectVolume:
        gSfxChannel.setVolume(cue->volume);
        break;
    case CueAction::EffectStop:
        gSfxChannel.stop();
        gSfxChannel.setVolume(cue->volume);
        break;
    }
}
