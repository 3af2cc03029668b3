// What the mixer hands to the output: per-channel volume, the sum of channels, clamping, and
// mono and stereo sources, checked sample by sample.
#include "DrivenSystem.h"
#include "tests/support/sound/SoundFixtures.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>

namespace snd::testing {
namespace {

// Constant levels are exact in 16-bit PCM, so mixed samples can be compared exactly.
SampleFn level(float left, float right)
{
    return [=](long, int channel) { return channel == 0 ? left : right; };
}

class Mix : public DrivenSystem {
protected:
    static void SetUpTestSuite()
    {
        directory = std::make_unique<TempWorkingDirectory>();
        ASSERT_TRUE(writeWav("half.wav", Tone{1.0, 48000, 1, level(0.5f, 0.5f)}));
        ASSERT_TRUE(writeWav("loud.wav", Tone{1.0, 48000, 1, level(0.75f, 0.75f)}));
        ASSERT_TRUE(writeWav("sides.wav", Tone{1.0, 48000, 2, level(0.25f, -0.5f)}));
        ASSERT_TRUE(writeWav("half44.wav", Tone{1.0, 44100, 1, level(0.5f, 0.5f)}));
    }
    static void TearDownTestSuite() { directory.reset(); }

    // True when every frame of the latest advance is (left, right).
    bool everyFrameIs(float left, float right) const
    {
        const std::span<const float> samples = output->lastMixed();
        if (samples.empty()) {
            return false;
        }
        for (std::size_t i = 0; i < samples.size(); i += 2) {
            if (samples[i] != left || samples[i + 1] != right) {
                ADD_FAILURE() << "frame " << i / 2 << ": " << samples[i] << ", " << samples[i + 1];
                return false;
            }
        }
        return true;
    }

    static inline std::unique_ptr<TempWorkingDirectory> directory;
};

TEST_F(Mix, VolumeAppliesFromTheNextFrameMixed)
{
    Channel channel = play(stream("half.wav"));
    advance(10);
    EXPECT_TRUE(everyFrameIs(0.5f, 0.5f));
    ASSERT_EQ(channel.setVolume(0.25f), OK);
    advance(10);
    EXPECT_TRUE(everyFrameIs(0.125f, 0.125f));
    ASSERT_EQ(channel.setVolume(0.0f), OK);
    advance(10);
    EXPECT_TRUE(everyFrameIs(0.0f, 0.0f));
    EXPECT_TRUE(playing(channel));
}

// The program starts a playback and sets its volume in two calls; the output may mix a block
// between them, and that block must not sound the new playback at full volume.
TEST_F(Mix, ANewPlaybackIsFirstHeardAtTheVolumeSetAfterItsStart)
{
    Channel channel;
    ASSERT_EQ(system.playSound(CHANNEL_FREE, stream("half.wav"), false, &channel), OK);
    advance(10);
    EXPECT_TRUE(everyFrameIs(0.0f, 0.0f)) << "mixed before its volume was set";
    EXPECT_EQ(positionOf(channel), 0u);
    EXPECT_TRUE(playing(channel));
    ASSERT_EQ(channel.setVolume(0.25f), OK);
    advance(10);
    EXPECT_TRUE(everyFrameIs(0.125f, 0.125f));
    EXPECT_EQ(positionOf(channel), 10u) << "from its first frame";
}

TEST_F(Mix, VolumeIsClampedToSilentAndFull)
{
    const std::vector<std::pair<float, float>> cases{{-1.0f, 0.0f}, {2.0f, 1.0f}, {0.3f, 0.3f}};
    Channel channel = play(stream("half.wav"));
    for (const auto& [asked, kept] : cases) {
        SCOPED_TRACE(asked);
        ASSERT_EQ(channel.setVolume(asked), OK);
        float volume = -5.0f;
        ASSERT_EQ(channel.getVolume(&volume), OK);
        EXPECT_EQ(volume, kept);
    }
}

TEST_F(Mix, MonoIsHeardOnBothSidesAndStereoKeepsItsSides)
{
    Channel mono = play(stream("half.wav"));
    advance(10);
    EXPECT_TRUE(everyFrameIs(0.5f, 0.5f));
    mono.stop();
    play(stream("sides.wav"));
    advance(10);
    EXPECT_TRUE(everyFrameIs(0.25f, -0.5f));
}

TEST_F(Mix, ChannelsAddUpAndTheSumIsClamped)
{
    play(stream("half.wav"));
    Channel second = play(stream("half.wav"));
    second.setVolume(0.5f);
    advance(10);
    EXPECT_TRUE(everyFrameIs(0.75f, 0.75f));
    play(stream("loud.wav"));
    advance(10);
    EXPECT_TRUE(everyFrameIs(1.0f, 1.0f));
}

TEST_F(Mix, AStoppedChannelFallsSilentAtOnce)
{
    Channel channel = play(stream("half.wav"));
    advance(10);
    ASSERT_EQ(channel.stop(), OK);
    advance(10);
    EXPECT_TRUE(everyFrameIs(0.0f, 0.0f));
}

// A ramp that rises by one 16-bit step per source frame is linear between its frames, so each
// output frame must carry the ramp's value at its exact source position: output frame k of a
// source at rate r lies at k * r / 48000 source frames.
TEST_F(Mix, ResamplingFollowsARampBetweenItsSourceFrames)
{
    constexpr double kPcmStep = 1.0 / 32768.0;  // one step of 16-bit PCM as decoded
    const SampleFn ramp = [](long frame, int) { return static_cast<float>(frame) / 32767.0f; };
    for (int rate : {44100, 32000, 22050, 11025}) {
        SCOPED_TRACE(rate);
        const std::string name = "ramp" + std::to_string(rate) + ".wav";
        ASSERT_TRUE(writeWav(name, Tone{0.25, rate, 1, ramp}));
        Channel channel = play(stream(name.c_str()));
        advance(200);
        const std::span<const float> samples = output->lastMixed();
        ASSERT_EQ(samples.size(), 2u * 9600u);
        const double sourceFramesPerFrame = static_cast<double>(rate) / DrivenOutput::kSampleRate;
        for (std::size_t frame = 0; frame < samples.size() / 2; ++frame) {
            const double expected = static_cast<double>(frame) * sourceFramesPerFrame * kPcmStep;
            ASSERT_NEAR(samples[2 * frame], expected, 1e-6) << "frame " << frame;
            ASSERT_EQ(samples[2 * frame + 1], samples[2 * frame]) << "frame " << frame;
        }
        channel.stop();
    }
}

TEST_F(Mix, ResamplingKeepsAConstantLevel)
{
    play(stream("half44.wav"));
    advance(500);
    EXPECT_TRUE(everyFrameIs(0.5f, 0.5f));
}

} // namespace
} // namespace snd::testing
