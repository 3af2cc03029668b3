// How playSound picks its channel: a free one, the one a handle names (CHANNEL_REUSE), or an
// index; what the replaced playback and old handles do afterwards.
#include "DrivenSystem.h"
#include "tests/support/sound/SoundFixtures.h"

#include <memory>
#include <set>

namespace snd::testing {
namespace {

class ChannelChoice : public DrivenSystem {
protected:
    // Writes four one-second 48 kHz mono WAVs into a temporary directory shared by the whole
    // suite. The constant levels 0.5, 0.25 and 0.125 let the first mixed sample tell which sounds
    // are playing. Ramp's frame n holds n / 48000, so its samples show its position.
    static void SetUpTestSuite()
    {
        directory = std::make_unique<TempWorkingDirectory>();
        // Builds a generator that ignores frame and channel and always returns `value`.
        const auto constant = [](float value) { return [value](long, int) { return value; }; };
        ASSERT_TRUE(writeWav("half.wav", Tone{1.0, 48000, 1, constant(0.5f)}));
        ASSERT_TRUE(writeWav("quarter.wav", Tone{1.0, 48000, 1, constant(0.25f)}));
        ASSERT_TRUE(writeWav("eighth.wav", Tone{1.0, 48000, 1, constant(0.125f)}));
        ASSERT_TRUE(writeWav("ramp.wav", Tone{1.0, 48000, 1, [](long frame, int) {
                                                      return static_cast<float>(frame) / 48000.0f;
                                                  }}));
    }
    static void TearDownTestSuite() { directory.reset(); }

    // Gives -1 and records a failure if the index cannot be read.
    static int indexOf(const Channel& channel)
    {
        int index = -1;
        EXPECT_EQ(channel.getIndex(&index), OK);
        return index;
    }
    int channelsPlaying() const
    {
        int count = -1;
        EXPECT_EQ(system.getChannelsPlaying(&count), OK);
        return count;
    }
    // Left sample of the first frame of the last mixed block.
    float firstMixedLeft() const { return output->lastMixed()[0]; }

    static inline std::unique_ptr<TempWorkingDirectory> directory;
};

TEST_F(ChannelChoice, ReuseReplacesWhatTheNamedChannelPlayed)
{
    Channel effect = play(stream("half.wav"));
    const Channel before = effect;
    // After the reuse the index stays the same but the handle is new, and the old copy reports
    // ERR_INVALID_HANDLE.
    const int index = indexOf(effect);
    advance(100);
    ASSERT_EQ(system.playSound(CHANNEL_REUSE, stream("quarter.wav"), false, &effect), OK);
    EXPECT_EQ(indexOf(effect), index);
    EXPECT_NE(effect, before);
    bool flag = true;
    EXPECT_EQ(before.isPlaying(&flag), ERR_INVALID_HANDLE);
    EXPECT_EQ(channelsPlaying(), 1);
    ASSERT_EQ(system.update(), OK);  // the next frame lets it into the mix
    advance(10);
    // 0.25 alone: the quarter replaced the half instead of mixing with it.
    EXPECT_EQ(firstMixedLeft(), 0.25f);
    EXPECT_EQ(positionOf(effect), 10u);
}

TEST_F(ChannelChoice, ReuseWithANullHandleTakesAFreeChannel)
{
    const Channel music = play(stream("half.wav"));
    Channel effect;
    ASSERT_EQ(system.playSound(CHANNEL_REUSE, stream("quarter.wav"), false, &effect), OK);
    ASSERT_TRUE(effect);
    EXPECT_NE(indexOf(effect), indexOf(music));
    EXPECT_TRUE(playing(music));
    EXPECT_TRUE(playing(effect));
}

TEST_F(ChannelChoice, ReuseWithAStaleHandleLeavesThatChannelsNewPlaybackAlone)
{
    Channel effect = play(stream("half.wav"));
    const Channel stale = effect;
    ASSERT_EQ(system.playSound(CHANNEL_REUSE, stream("quarter.wav"), false, &effect), OK);
    // The stale copy names the channel now playing quarter.wav. Reusing through it takes another
    // channel instead of ending that playback.
    Channel third = stale;
    ASSERT_EQ(system.playSound(CHANNEL_REUSE, stream("eighth.wav"), false, &third), OK);
    EXPECT_NE(indexOf(third), indexOf(effect));
    EXPECT_TRUE(playing(effect));
    EXPECT_EQ(channelsPlaying(), 2);
    ASSERT_EQ(system.update(), OK);
    advance(10);
    // 0.25 + 0.125: quarter and eighth mix, and half is gone.
    EXPECT_EQ(firstMixedLeft(), 0.375f);
}

TEST_F(ChannelChoice, ReuseNeedsAChannelToReadAndWrite)
{
    // CHANNEL_REUSE has no handle to read or write, so nothing starts.
    EXPECT_EQ(system.playSound(CHANNEL_REUSE, stream("half.wav"), false, nullptr),
              ERR_INVALID_PARAM);
    EXPECT_EQ(channelsPlaying(), 0);
}

TEST_F(ChannelChoice, ReplayingAStreamStartsItFromItsFirstFrame)
{
    const Sound ramp = stream("ramp.wav");
    Channel channel = play(ramp);
    advance(300);
    const std::span<const float> played = output->lastMixed();
    // After 300 ms at 48 kHz the ramp has played 14400 frames, and the last one, frame 14399, is
    // the left sample at size() - 2.
    ASSERT_NEAR(played[played.size() - 2], 14399.0f / 48000.0f, 1.0f / 32768.0f);
    ASSERT_EQ(system.playSound(CHANNEL_REUSE, ramp, false, &channel), OK);
    EXPECT_EQ(positionOf(channel), 0u);
    ASSERT_EQ(system.update(), OK);
    advance(10);
    EXPECT_EQ(firstMixedLeft(), 0.0f);
    // Index 2 * 240 is the left sample of frame 240, whose ramp value 240 / 48000 shows playback
    // restarted at frame 0.
    EXPECT_NEAR(output->lastMixed()[2 * 240], 240.0f / 48000.0f, 1.0f / 32768.0f);
    EXPECT_EQ(positionOf(channel), 10u);
}

TEST_F(ChannelChoice, AStreamPlaysOnOneChannelAtATime)
{
    const Sound sound = stream("half.wav");
    const Channel first = play(sound);
    advance(100);
    const Channel second = play(sound);
    // Playing the same stream again ends its first playback, and the new one starts at the
    // stream's start.
    EXPECT_FALSE(playing(first));
    EXPECT_TRUE(playing(second));
    advance(10);
    EXPECT_EQ(firstMixedLeft(), 0.5f);
    EXPECT_EQ(positionOf(second), 10u);
}

TEST_F(ChannelChoice, FreeTakesAChannelNotPlayingUntilAllAreBusy)
{
    std::set<int> taken;
    std::vector<Channel> channels;
    for (int i = 0; i < 32; ++i) {
        channels.push_back(play(stream("eighth.wav")));
        taken.insert(indexOf(channels.back()));
    }
    EXPECT_EQ(taken.size(), 32u);
    Channel refused;
    // All 32 channels are busy, so CHANNEL_FREE fails and leaves the handle null.
    EXPECT_EQ(system.playSound(CHANNEL_FREE, stream("half.wav"), false, &refused),
              ERR_CHANNEL_ALLOC);
    EXPECT_FALSE(refused);
    channels[7].stop();
    // Stopping channel 7 frees only that one, and it is picked again.
    const Channel again = play(stream("half.wav"));
    EXPECT_EQ(indexOf(again), 7);
}

TEST_F(ChannelChoice, AnIndexNamesThatChannelAndEndsItsPlayback)
{
    const Channel old = play(stream("half.wav"), 5);
    EXPECT_EQ(indexOf(old), 5);
    const Channel replaced = play(stream("quarter.wav"), 5);
    EXPECT_EQ(indexOf(replaced), 5);
    EXPECT_EQ(channelsPlaying(), 1);
    Channel outOfRange;
    // 32 is one past the 32 channels, and negative indices other than the CHANNEL_ constants are
    // refused.
    EXPECT_EQ(system.playSound(32, stream("half.wav"), false, &outOfRange), ERR_INVALID_PARAM);
    EXPECT_EQ(system.playSound(-3, stream("half.wav"), false, &outOfRange), ERR_INVALID_PARAM);
    EXPECT_FALSE(outOfRange);
}

} // namespace
} // namespace snd::testing
