// The cue dispatcher: for every code, which file plays on which channel at which volume, and what
// a music start writes into the clock state.
#include "ProgramSound.h"
#include "audio/SoundCues.h"

#include <filesystem>
#include <vector>

namespace snd::testing {
namespace {

enum class Heard {
    Music,         // the file starts on a free channel as the music
    SilentMusic,   // as Music, at volume 0 on the music channel
    Effect,        // the file takes the effect channel over at the volume
    EffectVolume,  // the effect playing goes on at the volume
    EffectStop,    // the effect channel stops and is left at the volume
    Nothing,
};

struct CueCase {
    std::int32_t code;
    Heard heard;
    const char* file;
    float volume;
};

// Every code in use, then the codes with an action and no row, then codes without an action.
const std::vector<CueCase> kCases{
    {21, Heard::SilentMusic, "intro.wav", 0.0f},
    {2, Heard::Music, "vorn-tessa.mp3", 1.0f},
    {1, Heard::Music, "vorn-tessa-secondo2.mp3", 1.0f},
    {3, Heard::Effect, "SFX-BEEP.mp3", 0.5f},
    {9, Heard::Effect, "SFX-BLADE.mp3", 0.5f},
    {16, Heard::EffectVolume, "SFX-LANDING.wav", 0.8f},
    {17, Heard::Effect, "SFX-SHUTTLE.mp3", 0.1f},
    {18, Heard::Effect, "SFX-LANDING.wav", 1.0f},
    {10, Heard::Effect, "SFX_DOOR.mp3", 0.5f},
    {11, Heard::Effect, "SFX-ALARM2.mp3", 0.1f},
    {22, Heard::Effect, "SFX-ALARM2.mp3", 0.2f},
    {20, Heard::Effect, "SFX-C64.mp3", 0.7f},
    {13, Heard::Effect, "SFX-CommandCenter.mp3", 0.5f},
    {12, Heard::Effect, "SFX-DOOR.mp3", 0.5f},
    {7, Heard::Effect, "SFX-PowerUP.mp3", 0.3f},
    {14, Heard::Effect, "SFX-SPACESHIP.mp3", 0.5f},
    {6, Heard::Effect, "SFX-FIRE2.mp3", 0.5f},
    {4, Heard::Effect, "SFX-CommandCenter.mp3", 0.5f},
    {8, Heard::Effect, "SFX-AUTODEFENSE.mp3", 0.5f},
    {15, Heard::Effect, "SFX-BLADE.mp3", 0.5f},
    {19, Heard::EffectStop, "SFX-LANDING.wav", 0.0f},
    {0, Heard::Nothing, nullptr, 0.0f},
    {5, Heard::Nothing, nullptr, 0.0f},
    {23, Heard::Nothing, nullptr, 0.0f},
    {99, Heard::Nothing, nullptr, 0.0f},
    {-1, Heard::Nothing, nullptr, 0.0f},
};

// The state every case starts from: a music and an effect playing, a row on screen and a clock
// that has run for a while.
constexpr int kRow = 5;
constexpr float kRowDuration = 7.3f;
constexpr float kEffectStart = 3.5f;
constexpr std::uint32_t kMusicPos = 1234;
constexpr double kTransStart = 99.0;
constexpr float kEffectVolume = 0.4f;

class SoundCues : public ProgramSound {
protected:
    void startScene()
    {
        app.playMusic("vorn-tessa.mp3");
        playSfx("SFX-LANDING.wav", kEffectVolume);
        advance(100);
        gEffectIndex = kRow;
        gEffects[kRow].duration = kRowDuration;
        gEffectStart = kEffectStart;
        gMusicPosMs = kMusicPos;
        app.mTransStart = kTransStart;
    }
};

TEST_F(SoundCues, EveryCodeRunsTheActionOfItsRow)
{
    for (const CueCase& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "code " << c.code);
        closeSystem();
        openSystem();
        startScene();
        const Channel music = gMusicChannel;
        const Sound musicStream = gSound;
        const Channel effect = gSfxChannel;
        const int effectIndex = indexOf(effect);

        fireSoundCue(app, c.code);

        const bool musicStarted = c.heard == Heard::Music || c.heard == Heard::SilentMusic;
        if (musicStarted) {
            EXPECT_EQ(nameOf(gSound), c.file);
            EXPECT_NE(gSound, musicStream);
            EXPECT_TRUE(isReleased(musicStream));
            EXPECT_EQ(playedBy(gMusicChannel), c.file);
            EXPECT_TRUE(isPlaying(gMusicChannel));
            EXPECT_NE(indexOf(gMusicChannel), indexOf(gSfxChannel));
            EXPECT_EQ(volumeOf(gMusicChannel), c.heard == Heard::SilentMusic ? 0.0f : 1.0f);
            // The effect is silenced, not stopped.
            EXPECT_EQ(gSfxChannel, effect);
            EXPECT_TRUE(isPlaying(gSfxChannel));
            EXPECT_EQ(volumeOf(gSfxChannel), 0.0f);
            EXPECT_EQ(gEffectStart, 0.0f);
            EXPECT_EQ(gMusicPosMs, 0u);
            EXPECT_EQ(app.mTransStart, static_cast<double>(kRowDuration));
            continue;
        }

        EXPECT_EQ(gSound, musicStream);
        EXPECT_EQ(gMusicChannel, music);
        EXPECT_TRUE(isPlaying(gMusicChannel));
        EXPECT_EQ(volumeOf(gMusicChannel), 1.0f);
        EXPECT_EQ(gEffectStart, kEffectStart);
        EXPECT_EQ(gMusicPosMs, kMusicPos);
        EXPECT_EQ(app.mTransStart, kTransStart);
        switch (c.heard) {
        case Heard::Effect:
            EXPECT_TRUE(isStale(effect));
            EXPECT_EQ(indexOf(gSfxChannel), effectIndex);
            EXPECT_EQ(playedBy(gSfxChannel), c.file);
            EXPECT_TRUE(isPlaying(gSfxChannel));
            EXPECT_EQ(volumeOf(gSfxChannel), c.volume);
            break;
        case Heard::EffectVolume:
        case Heard::EffectStop:
            EXPECT_EQ(gSfxChannel, effect);
            EXPECT_EQ(playedBy(gSfxChannel), c.file);
            EXPECT_EQ(isPlaying(gSfxChannel), c.heard == Heard::EffectVolume);
            EXPECT_EQ(volumeOf(gSfxChannel), c.volume);
            break;
        default:
            EXPECT_EQ(gSfxChannel, effect);
            EXPECT_TRUE(isPlaying(gSfxChannel));
            EXPECT_EQ(volumeOf(gSfxChannel), kEffectVolume);
            break;
        }
    }
}

TEST_F(SoundCues, AMusicCueWithItsFileAbsentStillRestartsTheClock)
{
    startScene();
    const Channel music = gMusicChannel;
    std::filesystem::rename("intro.wav", "intro.wav.away");
    fireSoundCue(app, 21);
    std::filesystem::rename("intro.wav.away", "intro.wav");
    EXPECT_EQ(gMusicChannel, music);
    EXPECT_TRUE(isPlaying(gMusicChannel));
    // The old music is not the intro, so the cue's volume 0 would have been wrong on it.
    EXPECT_EQ(volumeOf(gMusicChannel), 0.0f);
    EXPECT_EQ(gEffectStart, 0.0f);
    EXPECT_EQ(gMusicPosMs, 0u);
    EXPECT_EQ(app.mTransStart, static_cast<double>(kRowDuration));
    EXPECT_EQ(volumeOf(gSfxChannel), 0.0f);
}

TEST_F(SoundCues, RaisingTheShuttleKeepsItPlayingWhereItWas)
{
    fireSoundCue(app, 17);
    const Channel shuttle = gSfxChannel;
    advance(200);
    fireSoundCue(app, 16);
    EXPECT_EQ(gSfxChannel, shuttle);
    EXPECT_EQ(volumeOf(gSfxChannel), 0.8f);
    EXPECT_GE(positionOf(gSfxChannel), 200u);
}

TEST_F(SoundCues, AfterAStopTheNextEffectPlaysAtItsOwnVolume)
{
    fireSoundCue(app, 3);
    fireSoundCue(app, 19);
    EXPECT_FALSE(isPlaying(gSfxChannel));
    fireSoundCue(app, 20);
    EXPECT_TRUE(isPlaying(gSfxChannel));
    EXPECT_EQ(volumeOf(gSfxChannel), 0.7f);
}

TEST_F(SoundCues, CuesBeforeAnyMusicOrEffectAreHarmless)
{
    for (const std::int32_t code : {16, 19, 0}) {
        fireSoundCue(app, code);
    }
    EXPECT_FALSE(gSfxChannel);
    EXPECT_FALSE(gMusicChannel);
    EXPECT_FALSE(gSound);
    gMusicPosMs = 42;
    gMusicChannel.getPosition(&gMusicPosMs, TIMEUNIT_MS);
    EXPECT_EQ(gMusicPosMs, 42u);
}

} // namespace
} // namespace snd::testing
