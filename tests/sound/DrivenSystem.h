#pragma once
// A system initialised on the driven output, for the layer's tests.

#include "sound/Snd.h"
#include "tests/support/sound/DrivenOutput.h"

#include <chrono>
#include <gtest/gtest.h>

namespace snd::testing {

class DrivenSystem : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(System_Create(&system), OK);
        ASSERT_EQ(system.init(32, INIT_NORMAL, nullptr), OK);
        output = DrivenOutput::current();
        ASSERT_NE(output, nullptr);
    }
    void TearDown() override { system.release(); }

    void advance(int ms) { output->advance(std::chrono::milliseconds(ms)); }
    Sound stream(const char* name)
    {
        Sound sound;
        EXPECT_EQ(system.createStream(name, MODE_SOFTWARE, nullptr, &sound), OK) << name;
        return sound;
    }
    // Starts the stream and lets it into the mix as the program's next frame does (update).
    Channel play(Sound sound, int index = CHANNEL_FREE)
    {
        Channel channel;
        EXPECT_EQ(system.playSound(index, sound, false, &channel), OK);
        EXPECT_EQ(system.update(), OK);
        return channel;
    }
    static unsigned positionOf(const Channel& channel)
    {
        unsigned ms = 0;
        EXPECT_EQ(channel.getPosition(&ms, TIMEUNIT_MS), OK);
        return ms;
    }
    static bool playing(const Channel& channel)
    {
        bool flag = false;
        EXPECT_EQ(channel.isPlaying(&flag), OK);
        return flag;
    }

    System system;
    DrivenOutput* output = nullptr;
};

} // namespace snd::testing
