// The real output, on whatever this machine has: a sound card, or SDL's dummy driver when none
// opens. Either way a stream plays in real time, its clock grows, and nothing is printed.
#include "sound/Snd.h"
#include "tests/support/sound/SoundFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace snd::testing {
namespace {

TEST(RealOutput, AStreamPlaysAndItsClockGrowsSilently)
{
    const TempWorkingDirectory directory;
    ASSERT_TRUE(writeWav("tone.wav", Tone{3.0, 44100, 1, {}}));

    ::testing::internal::CaptureStderr();
    System system;
    ASSERT_EQ(System_Create(&system), OK);
    const Result started = system.init(32, INIT_NORMAL, nullptr);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(started, OK);
    EXPECT_EQ(printed, "");

    Sound sound;
    ASSERT_EQ(system.createStream("tone.wav", MODE_SOFTWARE, nullptr, &sound), OK);
    Channel channel;
    ASSERT_EQ(system.playSound(CHANNEL_FREE, sound, false, &channel), OK);
    std::vector<unsigned> readings;
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_EQ(system.update(), OK);
        unsigned position = 0;
        ASSERT_EQ(channel.getPosition(&position, TIMEUNIT_MS), OK);
        readings.push_back(position);
    }
    for (std::size_t i = 1; i < readings.size(); ++i) {
        EXPECT_GE(readings[i], readings[i - 1]);
    }
    EXPECT_GT(readings.back(), readings.front());
    bool playing = false;
    EXPECT_EQ(channel.isPlaying(&playing), OK);
    EXPECT_TRUE(playing);
    EXPECT_EQ(system.release(), OK);
}

} // namespace
} // namespace snd::testing
