// Calls on null, stale and released handles are harmless; release frees everything; files that
// are no sound give an error and no output.
#include "DrivenSystem.h"
#include "tests/support/sound/SoundFixtures.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace snd::testing {
namespace {

// Each test gets a fresh, initialised system from DrivenSystem. The suite shares one working
// directory, holding a 1 s mono WAV at 48 kHz and a 1 s MP3 at 44.1 kHz. It also holds a directory
// and a text file whose names end like sound files.
class Handles : public DrivenSystem {
protected:
    static void SetUpTestSuite()
    {
        // Created once for the whole suite. The tests reach these files by bare relative names
        // such as "tone.wav".
        directory = std::make_unique<TempWorkingDirectory>();
        ASSERT_TRUE(writeWav("tone.wav", Tone{1.0, 48000, 1, {}}));
        ASSERT_TRUE(writeMp3("tone.mp3", Tone{1.0, 44100, 1, {}}));
        // A name that exists but is a directory. The test further down expects ERR_FILE_BAD for
        // it.
        std::filesystem::create_directory("folder.wav");
        // A file that exists but holds text. The test further down expects ERR_FORMAT for it.
        std::ofstream("notes.mp3") << "no sound in here";
    }
    static void TearDownTestSuite() { directory.reset(); }

    // Descriptors of this process open on files of the suite's directory.
    static int openFixtureFiles()
    {
        // canonical resolves any links in the path, so the prefix matches the resolved targets
        // that /proc/self/fd reports. The trailing slash keeps a sibling directory with a longer
        // name from matching.
        const std::string prefix = std::filesystem::canonical(directory->path()).string() + "/";
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            // The error_code overload skips a descriptor that cannot be read instead of throwing.
            const auto target = std::filesystem::read_symlink(entry.path(), error);
            // One count per descriptor, so a file opened twice counts twice.
            count += !error && target.string().starts_with(prefix) ? 1 : 0;
        }
        return count;
    }

    static inline std::unique_ptr<TempWorkingDirectory> directory;
};

// Every channel call on `handle` fails and changes neither its arguments nor `live`.
void expectHarmless(Channel handle, Channel live)
{
    // The out-arguments are preset to odd values, so a failing call that still wrote to them is
    // caught.
    unsigned position = 12345;
    EXPECT_EQ(handle.getPosition(&position, TIMEUNIT_MS), ERR_INVALID_HANDLE);
    EXPECT_EQ(position, 12345u);
    bool flag = true;
    EXPECT_EQ(handle.isPlaying(&flag), ERR_INVALID_HANDLE);
    EXPECT_TRUE(flag);
    EXPECT_EQ(handle.getPaused(&flag), ERR_INVALID_HANDLE);
    EXPECT_TRUE(flag);
    float volume = 7.0f;
    EXPECT_EQ(handle.getVolume(&volume), ERR_INVALID_HANDLE);
    EXPECT_EQ(volume, 7.0f);
    Sound sound;
    EXPECT_EQ(handle.getSound(&sound), ERR_INVALID_HANDLE);
    EXPECT_FALSE(sound);
    int index = 99;
    EXPECT_EQ(handle.getIndex(&index), ERR_INVALID_HANDLE);
    EXPECT_EQ(index, 99);
    EXPECT_EQ(handle.setVolume(0.1f), ERR_INVALID_HANDLE);
    EXPECT_EQ(handle.setPaused(true), ERR_INVALID_HANDLE);
    EXPECT_EQ(handle.stop(), ERR_INVALID_HANDLE);

    // The live channel should still be at full volume, playing and unpaused. That shows the failed
    // setVolume, setPaused and stop calls did not reach it.
    float liveVolume = 0.0f;
    bool livePlaying = false;
    bool livePaused = true;
    EXPECT_EQ(live.getVolume(&liveVolume), OK);
    EXPECT_EQ(live.isPlaying(&livePlaying), OK);
    EXPECT_EQ(live.getPaused(&livePaused), OK);
    EXPECT_EQ(liveVolume, 1.0f);
    EXPECT_TRUE(livePlaying);
    EXPECT_FALSE(livePaused);
}

TEST_F(Handles, ChannelCallsOnNullOrStaleHandlesChangeNothing)
{
    Channel live = play(stream("tone.wav"));
    const Channel stale = live;
    // CHANNEL_REUSE replaces the playback on live's channel and writes a new handle into live. The
    // copy in stale still names the replaced playback.
    ASSERT_EQ(system.playSound(CHANNEL_REUSE, stream("tone.mp3"), false, &live), OK);
    advance(20);
    {
        SCOPED_TRACE("null");
        EXPECT_FALSE(Channel{});
        expectHarmless(Channel{}, live);
    }
    {
        SCOPED_TRACE("stale");
        // A stale handle still tests true, so only the calls themselves can tell it from a live
        // one.
        EXPECT_TRUE(stale);
        expectHarmless(stale, live);
    }
}

TEST_F(Handles, SoundCallsOnNullOrReleasedHandlesChangeNothing)
{
    Sound released = stream("tone.wav");
    ASSERT_EQ(released.release(), OK);
    Channel live = play(stream("tone.mp3"));
    for (Sound sound : {Sound{}, released}) {
        // A released handle still tests true, which is what tells the two trace labels apart.
        SCOPED_TRACE(sound ? "released" : "null");
        EXPECT_EQ(sound.release(), ERR_INVALID_HANDLE);
        std::string name = "unchanged";
        EXPECT_EQ(sound.getName(&name), ERR_INVALID_HANDLE);
        EXPECT_EQ(name, "unchanged");
        Channel channel = live;
        // Had the invalid sound been accepted, CHANNEL_REUSE would have replaced the live playback
        // and rewritten channel.
        EXPECT_EQ(system.playSound(CHANNEL_REUSE, sound, false, &channel), ERR_INVALID_HANDLE);
        EXPECT_EQ(channel, live);
        EXPECT_TRUE(playing(live));
    }
}

TEST_F(Handles, ReleasingAPlayingStreamEndsItsChannel)
{
    Sound sound = stream("tone.wav");
    const Channel channel = play(sound);
    // The stream is released mid-playback, 50 ms into a 1 s file.
    advance(50);
    ASSERT_EQ(sound.release(), OK);
    EXPECT_FALSE(playing(channel));
    advance(10);
    // The next block mixed after the release starts with silence.
    EXPECT_EQ(output->lastMixed()[0], 0.0f);
}

TEST_F(Handles, ANullSystemAnswersEveryCallWithAnError)
{
    System none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.init(32, INIT_NORMAL, nullptr), ERR_INVALID_HANDLE);
    EXPECT_EQ(none.update(), ERR_INVALID_HANDLE);
    // The out-handle starts as a valid stream, so the check below shows the failing call clears
    // it.
    Sound sound = stream("tone.wav");
    EXPECT_EQ(none.createStream("tone.wav", MODE_SOFTWARE, nullptr, &sound), ERR_INVALID_HANDLE);
    EXPECT_FALSE(sound);
    Channel channel;
    EXPECT_EQ(none.playSound(CHANNEL_FREE, stream("tone.wav"), false, &channel),
              ERR_INVALID_HANDLE);
    EXPECT_FALSE(channel);
    int count = 5;
    EXPECT_EQ(none.getChannelsPlaying(&count), ERR_INVALID_HANDLE);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(none.release(), ERR_INVALID_HANDLE);
}

TEST_F(Handles, ASystemMustBeInitialisedOnceBeforeItPlays)
{
    System fresh;
    ASSERT_EQ(System_Create(&fresh), OK);
    Sound sound;
    EXPECT_EQ(fresh.createStream("tone.wav", MODE_SOFTWARE, nullptr, &sound), ERR_UNINITIALIZED);
    EXPECT_EQ(fresh.update(), ERR_UNINITIALIZED);
    // A zero channel count is rejected, and fresh stays uninitialised. Its release below still
    // succeeds.
    EXPECT_EQ(fresh.init(0, INIT_NORMAL, nullptr), ERR_INVALID_PARAM);
    // The fixture's system was already initialised in SetUp, so a second init is refused.
    EXPECT_EQ(system.init(32, INIT_NORMAL, nullptr), ERR_INITIALIZED);
    EXPECT_EQ(System_Create(nullptr), ERR_INVALID_PARAM);
    EXPECT_EQ(fresh.release(), OK);
}

TEST_F(Handles, HandlesOfAnotherSystemAreRefused)
{
    const Sound mine = stream("tone.wav");
    System other;
    ASSERT_EQ(System_Create(&other), OK);
    // A second system initialises while the fixture's is alive. Handles do not cross between the
    // two.
    ASSERT_EQ(other.init(8, INIT_NORMAL, nullptr), OK);
    Channel channel;
    EXPECT_EQ(other.playSound(CHANNEL_FREE, mine, false, &channel), ERR_INVALID_HANDLE);
    EXPECT_FALSE(channel);
    other.release();
}

TEST_F(Handles, ReleaseEndsEveryChannelFreesEveryStreamAndClosesTheOutput)
{
    const Sound idle = stream("tone.wav");
    const Channel first = play(stream("tone.wav"));
    const Channel second = play(stream("tone.mp3"));
    advance(30);
    // One descriptor each for the idle WAV, the playing WAV and the playing MP3.
    ASSERT_EQ(openFixtureFiles(), 3);

    System copy = system;
    // Releasing through a copy ends the one system both handles share. The original handle still
    // tests true, but every call through it fails.
    ASSERT_EQ(copy.release(), OK);
    EXPECT_EQ(openFixtureFiles(), 0);
    EXPECT_EQ(DrivenOutput::current(), nullptr);
    EXPECT_TRUE(system);
    EXPECT_EQ(system.update(), ERR_INVALID_HANDLE);
    EXPECT_EQ(system.release(), ERR_INVALID_HANDLE);
    for (const Channel& channel : {first, second}) {
        unsigned position = 777;
        EXPECT_EQ(channel.getPosition(&position, TIMEUNIT_MS), ERR_INVALID_HANDLE);
        EXPECT_EQ(position, 777u);
    }
    std::string name;
    EXPECT_EQ(idle.getName(&name), ERR_INVALID_HANDLE);
}

TEST_F(Handles, DroppingTheLastSystemHandleReleasesIt)
{
    const Channel channel = play(stream("tone.wav"));
    // Overwriting the last handle with a null one releases the system. This closes the output and
    // every stream's file.
    system = System{};
    EXPECT_EQ(DrivenOutput::current(), nullptr);
    EXPECT_EQ(openFixtureFiles(), 0);
    bool flag = true;
    EXPECT_EQ(channel.isPlaying(&flag), ERR_INVALID_HANDLE);
    EXPECT_TRUE(flag);
}

TEST_F(Handles, WhatIsNoSoundFileGivesAnErrorAndNoOutput)
{
    const std::vector<std::pair<const char*, Result>> cases{
        {"absent.wav", ERR_FILE_NOT_FOUND},
        {"folder.wav", ERR_FILE_BAD},
        {"notes.mp3", ERR_FORMAT},
    };
    for (const auto& [file, expected] : cases) {
        SCOPED_TRACE(file);
        // The out-handle starts as a valid stream, so each failing call is seen to null it.
        Sound sound = stream("tone.wav");
        EXPECT_EQ(system.createStream(file, MODE_SOFTWARE, nullptr, &sound), expected);
        EXPECT_FALSE(sound);
        Channel channel;
        EXPECT_EQ(system.playSound(CHANNEL_FREE, sound, false, &channel), ERR_INVALID_HANDLE);
        EXPECT_FALSE(channel);
    }
    EXPECT_EQ(system.createStream(nullptr, MODE_SOFTWARE, nullptr, nullptr), ERR_INVALID_PARAM);
    advance(20);
    const std::span<const float> mixed = output->lastMixed();
    // Nothing was ever played, so every sample mixed in the 20 ms is zero.
    EXPECT_TRUE(std::all_of(mixed.begin(), mixed.end(), [](float s) { return s == 0.0f; }));
    int count = -1;
    // Streams that were created but never played count as no playing channels.
    EXPECT_EQ(system.getChannelsPlaying(&count), OK);
    EXPECT_EQ(count, 0);
}

TEST_F(Handles, StreamsKeepTheNameTheyWereCreatedFrom)
{
    const Sound sound = stream("tone.mp3");
    const Channel channel = play(sound);
    Sound playedBy;
    ASSERT_EQ(channel.getSound(&playedBy), OK);
    EXPECT_EQ(playedBy, sound);
    std::string name;
    ASSERT_EQ(playedBy.getName(&name), OK);
    EXPECT_EQ(name, "tone.mp3");
}

} // namespace
} // namespace snd::testing
