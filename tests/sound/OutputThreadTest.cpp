// The mix runs on SDL's audio thread while this thread makes every kind of control call the
// program makes, and a few more: streams made and released, plays on a free and on a reused
// channel, volumes, pauses, stops, positions. Under ThreadSanitizer a call that touched what the
// mix reads without the mixer's lock is reported; elsewhere every call must still succeed and
// the music's clock must only grow.
#include "sound/Snd.h"
#include "tests/support/sound/SoundFixtures.h"

#include <gtest/gtest.h>

namespace snd::testing {
namespace {

// Enough music heard that SDL has mixed dozens of blocks while the calls went on.
constexpr unsigned kHeardMs = 500;

TEST(RealOutput, ControlCallsOnThisThreadShareNothingUnlockedWithTheMix)
{
    const TempWorkingDirectory directory;
    ASSERT_TRUE(writeWav("music.wav", Tone{3.0, 44100, 2, {}}));
    ASSERT_TRUE(writeWav("effect.wav", Tone{0.05, 48000, 1, {}}));

    System system;
    ASSERT_EQ(System_Create(&system), OK);
    ASSERT_EQ(system.init(32, INIT_NORMAL, nullptr), OK);
    Sound music;
    ASSERT_EQ(system.createStream("music.wav", MODE_SOFTWARE, nullptr, &music), OK);
    Channel musicChannel;
    ASSERT_EQ(system.playSound(CHANNEL_FREE, music, false, &musicChannel), OK);

    Channel effect;
    unsigned heard = 0;
    for (int turn = 0; heard < kHeardMs; ++turn) {
        SCOPED_TRACE(turn);
        Sound sound;
        ASSERT_EQ(system.createStream("effect.wav", MODE_SOFTWARE, nullptr, &sound), OK);
        ASSERT_EQ(system.playSound(CHANNEL_REUSE, sound, false, &effect), OK);
        ASSERT_EQ(effect.setVolume(0.5f), OK);
        ASSERT_EQ(effect.setPaused(turn % 2 == 0), OK);
        bool playing = false;
        ASSERT_EQ(effect.isPlaying(&playing), OK);
        EXPECT_TRUE(playing);
        ASSERT_EQ(musicChannel.setVolume(static_cast<float>(turn % 3) / 2.0f), OK);
        if (turn % 5 == 0) {
            ASSERT_EQ(effect.stop(), OK);
        }
        Channel spare;
        ASSERT_EQ(system.playSound(CHANNEL_FREE, sound, false, &spare), OK);
        ASSERT_EQ(sound.release(), OK);
        ASSERT_EQ(system.update(), OK);
        unsigned position = 0;
        ASSERT_EQ(musicChannel.getPosition(&position, TIMEUNIT_MS), OK);
        ASSERT_GE(position, heard);
        heard = position;
    }
    int channels = 0;
    ASSERT_EQ(system.getChannelsPlaying(&channels), OK);
    EXPECT_EQ(channels, 1) << "the music alone: every effect was released";
    EXPECT_EQ(system.release(), OK);
}

} // namespace
} // namespace snd::testing
