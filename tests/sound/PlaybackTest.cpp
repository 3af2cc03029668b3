// playMusic, stopMusic and playSfx at their edges: effects in a row, music over an effect,
// files that are not there, music after music, and the handles each of them touches.
#include "ProgramSound.h"

#include <filesystem>
#include <vector>

namespace snd::testing {
namespace {

// Adds a directory, a dangling link and a link to a real music file to the shared suite files.
class Playback : public ProgramSound {
protected:
    static void SetUpTestSuite()
    {
        ProgramSound::SetUpTestSuite();
        std::filesystem::create_directory("folder.mp3");
        std::filesystem::create_symlink("nowhere.mp3", "dangling.mp3");
        // The link target is relative, so it resolves inside the suite's directory.
        std::filesystem::create_symlink("vorn-tessa.mp3", "link.mp3");
    }
};

TEST_F(Playback, TwoEffectsInARowTheSecondReplacesTheFirst)
{
    playSfx("SFX-BEEP.mp3", 0.5f);
    const Channel first = gSfxChannel;
    const int index = indexOf(first);
    playSfx("SFX-C64.mp3", 0.7f);
    // The second effect replaces the first on the same channel index. The old handle becomes
    // invalid, and only one channel plays.
    EXPECT_TRUE(isStale(first));
    EXPECT_EQ(indexOf(gSfxChannel), index);
    EXPECT_EQ(playedBy(gSfxChannel), "SFX-C64.mp3");
    EXPECT_EQ(volumeOf(gSfxChannel), 0.7f);
    int playing = 0;
    gSystem.getChannelsPlaying(&playing);
    EXPECT_EQ(playing, 1);
}

TEST_F(Playback, MusicSilencesAPlayingEffectWithoutStoppingIt)
{
    playSfx("SFX-LANDING.wav", 1.0f);
    const Channel effect = gSfxChannel;
    const int index = indexOf(effect);
    // Starting music mutes the effect to volume 0. The effect keeps its handle and goes on
    // playing.
    app.playMusic("vorn-tessa.mp3");
    EXPECT_EQ(gSfxChannel, effect);
    EXPECT_TRUE(isPlaying(gSfxChannel));
    EXPECT_EQ(volumeOf(gSfxChannel), 0.0f);
    // The next effect takes the channel over at its own volume.
    playSfx("SFX-BEEP.mp3", 0.5f);
    EXPECT_EQ(indexOf(gSfxChannel), index);
    EXPECT_EQ(volumeOf(gSfxChannel), 0.5f);
    EXPECT_TRUE(isPlaying(gMusicChannel));
}

TEST_F(Playback, WhatIsNoRegularFileOnlyMutesTheEffectAndTheMusicPlaysOn)
{
    const std::vector<std::filesystem::path> notFiles{"absent.mp3", "folder.mp3",
                                                      "dangling.mp3", ""};
    for (const auto& path : notFiles) {
        SCOPED_TRACE(path.string());
        // Each path starts from a freshly opened system, so no earlier iteration's handles or
        // clock carry over.
        closeSystem();
        openSystem();
        app.playMusic("vorn-tessa.mp3");
        playSfx("SFX-BEEP.mp3", 0.5f);
        const Channel music = gMusicChannel;
        const Sound stream = gSound;
        const Channel effect = gSfxChannel;
        advance(100);

        // A failed effect leaves the current effect untouched, at its own volume.
        playSfx(path, 0.9f);
        EXPECT_EQ(gSfxChannel, effect);
        EXPECT_EQ(volumeOf(gSfxChannel), 0.5f);

        // A failed music start still mutes the effect, but it leaves the music channel and stream
        // as they were.
        app.playMusic(path);
        EXPECT_EQ(gSfxChannel, effect);
        EXPECT_TRUE(isPlaying(gSfxChannel));
        EXPECT_EQ(volumeOf(gSfxChannel), 0.0f);
        EXPECT_EQ(gMusicChannel, music);
        EXPECT_EQ(gSound, stream);
        advance(100);
        EXPECT_TRUE(isPlaying(gMusicChannel));
        // 100 ms before the failed calls plus 100 ms after them.
        EXPECT_EQ(positionOf(gMusicChannel), 200u);
    }
}

TEST_F(Playback, ALinkToAFileIsFollowed)
{
    app.playMusic("link.mp3");
    // The stream keeps the link's name, not its target's.
    EXPECT_EQ(nameOf(gSound), "link.mp3");
    EXPECT_TRUE(isPlaying(gMusicChannel));
}

TEST_F(Playback, StopWithoutMusicDoesNothing)
{
    playSfx("SFX-BEEP.mp3", 0.5f);
    stopMusic();
    EXPECT_FALSE(gSound);
    EXPECT_FALSE(gMusicChannel);
    EXPECT_TRUE(isPlaying(gSfxChannel));
    EXPECT_EQ(volumeOf(gSfxChannel), 0.5f);
}

TEST_F(Playback, StopEndsTheMusicAndClearsBothHandles)
{
    app.playMusic("vorn-tessa.mp3");
    const Channel music = gMusicChannel;
    const Sound stream = gSound;
    advance(50);
    stopMusic();
    EXPECT_FALSE(gSound);
    EXPECT_FALSE(gMusicChannel);
    EXPECT_FALSE(isPlaying(music));
    EXPECT_TRUE(isReleased(stream));
}

TEST_F(Playback, MusicAfterTheLastOneEndedReleasesItAndStarts)
{
    // short.wav lasts 0.2 s, so it ends within the 400 ms advanced below. Its position then stays
    // at its length of 200 ms.
    app.playMusic("short.wav");
    const Channel ended = gMusicChannel;
    const Sound old = gSound;
    // update is needed before advance, or the mix would not include the new playback yet.
    gSystem.update();  // the next frame lets it into the mix
    advance(400);
    ASSERT_FALSE(isPlaying(ended));
    EXPECT_EQ(positionOf(ended), 200u);
    // New music after ended music releases the old stream before starting the new one.
    app.playMusic("vorn-tessa-secondo2.mp3");
    EXPECT_TRUE(isReleased(old));
    EXPECT_EQ(nameOf(gSound), "vorn-tessa-secondo2.mp3");
    EXPECT_TRUE(isPlaying(gMusicChannel));
    gSystem.update();
    advance(33);
    // The new playback is updated into the mix first, so its clock counts all 33 ms advanced.
    EXPECT_EQ(positionOf(gMusicChannel), 33u);
}

TEST_F(Playback, EffectsNeverTouchTheMusicStream)
{
    app.playMusic("vorn-tessa.mp3");
    const Sound music = gSound;
    std::vector<Sound> effects;
    for (const char* file : {"SFX-BEEP.mp3", "SFX-FIRE2.mp3", "SFX-LANDING.wav", "SFX-C64.mp3"}) {
        playSfx(file, 0.5f);
        // Each effect leaves gSound pointing at the music stream.
        EXPECT_EQ(gSound, music);
        Sound effect;
        gSfxChannel.getSound(&effect);
        effects.push_back(effect);
    }
    stopMusic();
    // stopMusic releases only the music stream; the effect streams stay alive.
    EXPECT_TRUE(isReleased(music));
    for (const Sound& effect : effects) {
        EXPECT_FALSE(isReleased(effect));
    }
    // Shutdown: releasing the system frees the effect streams.
    gSystem.release();
    for (const Sound& effect : effects) {
        EXPECT_TRUE(isReleased(effect));
    }
}

TEST_F(Playback, CallsOnNullHandlesBeforeAnyMusicOrEffectAreHarmless)
{
    // With no music file found, the handles stay null, so stopMusic meets a null music channel.
    app.playMusic("absent.mp3");
    stopMusic();
    EXPECT_FALSE(gSfxChannel);
    EXPECT_FALSE(gMusicChannel);
    gMusicPosMs = 7;
    // A call on the null channel leaves the preset 7 in gMusicPosMs.
    gMusicChannel.getPosition(&gMusicPosMs, TIMEUNIT_MS);
    EXPECT_EQ(gMusicPosMs, 7u);
    app.playMusic("vorn-tessa.mp3");
    EXPECT_TRUE(isPlaying(gMusicChannel));
}

} // namespace
} // namespace snd::testing
