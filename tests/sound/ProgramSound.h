/*
 * Puts the program's audio module, its app object and its global handles, on the driven output.
 * The suite writes one 3 s MP3 and copies it to every music and effect name the cues use. It adds
 * WAV files of other rates, channel counts and lengths. Each test opens a system in SetUp and
 * closes it in TearDown. Closing resets the global handles and clock state, which would otherwise
 * carry from one test into the next. The readers return a sentinel when their call fails, so a
 * stale handle shows up in a test's expected value.
 */
#pragma once
// The program's audio module on the driven output: the program's handles, a working directory
// holding every file the cues name, and readers of what plays where.

#include "app/ZuzudiZezOri.h"
#include "audio/Playback.h"
#include "audio/SoundHandles.h"
#include "effects/ClockState.h"
#include "effects/Effect.h"
#include "tests/support/sound/DrivenOutput.h"
#include "tests/support/sound/SoundFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace snd::testing {

class ProgramSound : public ::testing::Test {
protected:
    static constexpr const char* kMusicFiles[] = {"vorn-tessa.mp3", "vorn-tessa-secondo2.mp3"};
    static constexpr const char* kEffectFiles[] = {
        "SFX-BEEP.mp3",    "SFX-BLADE.mp3",          "SFX-SHUTTLE.mp3", "SFX-ALARM2.mp3",
        "SFX-DOOR.mp3",    "SFX_DOOR.mp3",           "SFX-CommandCenter.mp3",
        "SFX-SPACESHIP.mp3", "SFX-C64.mp3",          "SFX-FIRE2.mp3",   "SFX-PowerUP.mp3",
        "SFX-AUTODEFENSE.mp3"};

    static void SetUpTestSuite()
    {
        directory = std::make_unique<TempWorkingDirectory>();
        ASSERT_TRUE(writeMp3("tone.mp3", Tone{3.0, 44100, 1, {}}));
        for (const char* name : kMusicFiles) {
            // copy_file refuses an existing destination, so every name in both lists must be
            // distinct.
            std::filesystem::copy_file("tone.mp3", name);
        }
        for (const char* name : kEffectFiles) {
            std::filesystem::copy_file("tone.mp3", name);
        }
        ASSERT_TRUE(writeWav("intro.wav", Tone{3.0, 48000, 2, {}}));
        ASSERT_TRUE(writeWav("SFX-LANDING.wav", Tone{3.0, 44100, 1, {}}));
        // Short enough to end inside a test's advance.
        ASSERT_TRUE(writeWav("short.wav", Tone{0.2, 48000, 1, {}}));
    }
    static void TearDownTestSuite() { directory.reset(); }

    void SetUp() override { openSystem(); }
    void TearDown() override { closeSystem(); }

    // What setup does, and the clock state of a program that has not started yet.
    void openSystem()
    {
        // Results are unchecked here. The output check below is what catches a failed init.
        snd::System_Create(&gSystem);
        gSystem.init(32, snd::INIT_NORMAL, nullptr);
        output = DrivenOutput::current();
        ASSERT_NE(output, nullptr);
        // These clock globals outlive each test, so they are reset to the state of a program that
        // has not started yet.
        gEffectIndex = 0;
        gEffectStart = 0.0f;
        gMusicPosMs = 0;
        gEffects = {};
    }
    // What shutdown does; then the handles the program never clears are reset for the next test.
    void closeSystem()
    {
        // Music is stopped first, through the program's own stopMusic, so its stream is released
        // the way the program does it.
        if (gMusicChannel) {
            stopMusic();
        }
        if (gSystem) {
            gSystem.release();
        }
        // release leaves the global handles non-null. Nulling them lets the next test start from
        // null handles, as the tests of stopping without music expect.
        gSystem = {};
        gSfxChannel = {};
        gMusicChannel = {};
        gSound = {};
        output = nullptr;
    }

    void advance(int ms) { output->advance(std::chrono::milliseconds(ms)); }

    static std::string nameOf(const Sound& sound)
    {
        // Left in place when getName fails, so a released or null sound reads as "<stale>" in
        // expectations.
        std::string name = "<stale>";
        sound.getName(&name);
        return name;
    }
    static std::string playedBy(const Channel& channel)
    {
        Sound sound;
        channel.getSound(&sound);
        return nameOf(sound);
    }
    static float volumeOf(const Channel& channel)
    {
        // -1 is no volume a channel can hold, because volumes are clamped to 0..1.
        float volume = -1.0f;
        channel.getVolume(&volume);
        return volume;
    }
    static bool isPlaying(const Channel& channel)
    {
        bool playing = false;
        EXPECT_EQ(channel.isPlaying(&playing), OK);
        return playing;
    }
    static bool isStale(const Channel& channel)
    {
        bool playing = false;
        // Unlike isPlaying, this expects the call to fail, which tells a stale handle from one
        // that merely ended.
        return channel.isPlaying(&playing) == ERR_INVALID_HANDLE;
    }
    static bool isReleased(const Sound& sound)
    {
        std::string name;
        return sound.getName(&name) == ERR_INVALID_HANDLE;
    }
    static int indexOf(const Channel& channel)
    {
        int index = -1;
        channel.getIndex(&index);
        return index;
    }
    static unsigned positionOf(const Channel& channel)
    {
        unsigned position = 0;
        EXPECT_EQ(channel.getPosition(&position, TIMEUNIT_MS), OK);
        return position;
    }

    ZuzudiZezOri app;
    DrivenOutput* output = nullptr;
    static inline std::unique_ptr<TempWorkingDirectory> directory;
};

} // namespace snd::testing
