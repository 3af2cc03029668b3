// Streams played through the driven output with the real decoders: the position as played, its
// smoothness at the program's 60 queries a second, and the end of a stream.
#include "DrivenSystem.h"
#include "tests/support/sound/SoundFixtures.h"

#include <memory>
#include <vector>

namespace snd::testing {
namespace {

// The program's frame cadence in whole milliseconds: 50 ms per three frames.
constexpr int kCadence[] = {16, 17, 17};

class StreamPlayback : public DrivenSystem {
protected:
    static void SetUpTestSuite()
    {
        directory = std::make_unique<TempWorkingDirectory>();
        ASSERT_TRUE(writeWav("rate48.wav", Tone{0.5, 48000, 1, {}}));
        ASSERT_TRUE(writeWav("rate44.wav", Tone{0.5, 44100, 2, {}}));
        ASSERT_TRUE(writeMp3("song.mp3", Tone{2.0, 44100, 1, {}}));
    }
    static void TearDownTestSuite() { directory.reset(); }

    // Reads the position once per frame until the stream has stopped for a few frames.
    std::vector<unsigned> readEveryFrame(const Channel& channel, int maxFrames)
    {
        std::vector<unsigned> readings;
        int quiet = 0;
        for (int frame = 0; frame < maxFrames && quiet < 3; ++frame) {
            advance(kCadence[frame % 3]);
            readings.push_back(positionOf(channel));
            quiet = playing(channel) ? 0 : quiet + 1;
        }
        return readings;
    }

    static inline std::unique_ptr<TempWorkingDirectory> directory;
};

struct StreamCase {
    const char* file;
    unsigned lengthMs;
    unsigned lengthToleranceMs;  // MP3 framing
    unsigned deltaToleranceMs;   // rounding of resampled positions
};

TEST_F(StreamPlayback, PositionGrowsEveryFrameReachesTheLengthAndStops)
{
    const std::vector<StreamCase> cases{
        {"rate48.wav", 500, 0, 0},
        {"rate44.wav", 500, 0, 1},
        {"song.mp3", 2000, 27, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Channel channel = play(stream(c.file));
        const std::vector<unsigned> readings = readEveryFrame(channel, 1000);
        ASSERT_GE(readings.size(), 4u);
        const std::size_t quietFrom = readings.size() - 3;
        unsigned previous = 0;
        for (std::size_t i = 0; i < readings.size(); ++i) {
            SCOPED_TRACE(i);
            const unsigned delta = readings[i] - previous;
            // Full frames while it plays, part of one in the frame it ends, then none.
            if (i < quietFrom) {
                const auto expected = static_cast<unsigned>(kCadence[i % 3]);
                EXPECT_GE(delta + c.deltaToleranceMs, expected);
                EXPECT_LE(delta, expected + c.deltaToleranceMs);
            } else if (i > quietFrom) {
                EXPECT_EQ(delta, 0u);
            }
            EXPECT_GE(readings[i], previous);
            previous = readings[i];
        }
        EXPECT_NEAR(readings.back(), c.lengthMs, c.lengthToleranceMs);
        EXPECT_FALSE(playing(channel));
    }
}

TEST_F(StreamPlayback, ANewPlaybackStartsAtZeroAndCountsWhatWasMixed)
{
    const Channel channel = play(stream("rate48.wav"));
    EXPECT_EQ(positionOf(channel), 0u);
    EXPECT_TRUE(playing(channel));
    advance(5);
    EXPECT_EQ(positionOf(channel), 5u);
    advance(120);
    EXPECT_EQ(positionOf(channel), 125u);
}

TEST_F(StreamPlayback, APausedPlaybackHoldsItsPositionAndStillPlays)
{
    Channel channel = play(stream("rate48.wav"));
    advance(100);
    ASSERT_EQ(channel.setPaused(true), OK);
    advance(200);
    EXPECT_EQ(positionOf(channel), 100u);
    EXPECT_TRUE(playing(channel));
    ASSERT_EQ(channel.setPaused(false), OK);
    advance(50);
    EXPECT_EQ(positionOf(channel), 150u);
}

TEST_F(StreamPlayback, StopHoldsThePositionWhereItWasHeard)
{
    Channel channel = play(stream("rate48.wav"));
    advance(130);
    ASSERT_EQ(channel.stop(), OK);
    advance(100);
    EXPECT_EQ(positionOf(channel), 130u);
    EXPECT_FALSE(playing(channel));
}

TEST_F(StreamPlayback, ASixMinuteSongPlaysToItsEndFarFasterThanRealTime)
{
    // 22.05 kHz mono keeps the encoder quick; the decoder and the mixer work as for any song.
    ASSERT_TRUE(writeMp3("long.mp3", Tone{360.0, 22050, 1, {}}));
    const Channel channel = play(stream("long.mp3"));
    const std::vector<unsigned> readings = readEveryFrame(channel, 60 * 400);
    ASSERT_GT(readings.size(), 21'000u);
    int zeroDeltasWhilePlaying = 0;
    for (std::size_t i = 1; i + 3 < readings.size(); ++i) {
        ASSERT_GE(readings[i], readings[i - 1]);
        zeroDeltasWhilePlaying += readings[i] == readings[i - 1] ? 1 : 0;
    }
    EXPECT_EQ(zeroDeltasWhilePlaying, 0);
    EXPECT_NEAR(readings.back(), 360'000u, 60u);
    EXPECT_FALSE(playing(channel));
}

} // namespace
} // namespace snd::testing
