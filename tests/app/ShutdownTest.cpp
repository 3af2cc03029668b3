// Shutdown's order, seen from where each step can be watched: the display double is called at
// the display step; the main thread is held at each queue's cancel by a thread that owns that
// queue's lock, while a stand-in loader looks at what was done before; programs left in the
// queues record when the queues are deleted.
#include "app/ZuzudiZezOri.h"
#include "assets/BoundedQueue.h"
#include "audio/Playback.h"
#include "audio/SoundHandles.h"
#include "audio/SoundSystemLifetime.h"
#include "tests/support/ScriptedDisplay.h"
#include "tests/support/ThreadWaits.h"
#include "tests/support/sound/SoundFixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using tarnvale::test::pollUntil;
using tarnvale::test::scriptedDisplay;
using tarnvale::test::threadWaitsInside;

constexpr int kDesktopWidth = 1600;
constexpr int kDesktopHeight = 900;

// A program handle that calls `onDelete` when its last reference goes; it owns no GL object.
fw::gl::GlslProgRef programThatReports(std::function<void()> onDelete)
{
    static int stand;
    return fw::gl::GlslProgRef(reinterpret_cast<fw::gl::GlslProg*>(&stand),
                               [onDelete = std::move(onDelete)](fw::gl::GlslProg*) { onDelete(); });
}

// Holds a queue's lock on a thread of its own, so that the next operation of any other thread on
// the queue waits: the thread pops the queue's oldest element into a record whose previous
// program is dropped inside the pop, under the lock, and that program's deleter waits for
// finish(). The queue must hold an unread element and not be cancelled.
class QueueHold {
public:
    explicit QueueHold(BoundedQueue& queue)
        : mThread([this, &queue] {
              ShaderJob into;
              into.program = programThatReports([this] {
                  mHeld = true;
                  mHeld.notify_all();
                  mReleased.wait(false);
              });
              queue.pop(into);
          })
    {
        mHeld.wait(false);
    }
    ~QueueHold() { finish(); }
    QueueHold(const QueueHold&) = delete;
    QueueHold& operator=(const QueueHold&) = delete;

    // Lets the pop end and waits for the thread.
    void finish()
    {
        mReleased = true;
        mReleased.notify_all();
        if (mThread.joinable())
            mThread.join();
    }

private:
    std::atomic<bool> mHeld{false};
    std::atomic<bool> mReleased{false};
    std::thread mThread;
};

class Shutdown : public ::testing::Test {
protected:
    void SetUp() override { freshRun(); }
    void TearDown() override { endRun(); }

    // An application object whose settings hook saved the desktop size, and nothing else yet.
    void freshRun()
    {
        scriptedDisplay() = {};
        mDeletions.clear();
        mLoaderEnded = false;
        mApp = new ZuzudiZezOri;
        mApp->mDesktopWidth = kDesktopWidth;
        mApp->mDesktopHeight = kDesktopHeight;
    }
    // Deletes it, as the framework does after shutdown, and resets the handles the program
    // never clears.
    void endRun()
    {
        delete mApp;
        mApp = nullptr;
        scriptedDisplay() = {};
        gSystem = {};
        gMusicChannel = {};
        gSfxChannel = {};
        gSound = {};
    }

    // Both queues, each holding a plain request and then one whose program records the
    // queue's deletion, and whether the loader had ended by then.
    void makeQueues()
    {
        mApp->mRequestQueue = new BoundedQueue;
        mApp->mResultQueue = new BoundedQueue;
        for (auto [queue, name] : {std::pair{mApp->mResultQueue, "result queue deleted"},
                                   std::pair{mApp->mRequestQueue, "request queue deleted"}}) {
            ASSERT_TRUE(queue->push(ShaderJob(1)));
            ShaderJob witness(2);
            witness.program = programThatReports([this, name = std::string(name)] {
                mDeletions.push_back(mLoaderEnded ? name : name + " before the loader ended");
            });
            ASSERT_TRUE(queue->push(witness));
        }
    }

    ZuzudiZezOri* mApp = nullptr;
    std::atomic<bool> mLoaderEnded{false};
    std::vector<std::string> mDeletions;
};

TEST_F(Shutdown, EndsAudioThenDisplayThenStopsCancelsJoinsAndDeletesInThatOrder)
{
    const snd::testing::TempWorkingDirectory directory;
    ASSERT_TRUE(snd::testing::writeWav("music.wav", snd::testing::Tone{2.0, 48000, 1, {}}));
    ASSERT_TRUE(snd::testing::writeWav("effect.wav", snd::testing::Tone{2.0, 48000, 1, {}}));
    startSoundSystem();
    mApp->playMusic("music.wav");
    playSfx("effect.wav", 0.5f);
    ASSERT_TRUE(gMusicChannel);
    ASSERT_TRUE(gSfxChannel);
    const snd::Channel effect = gSfxChannel;
    makeQueues();

    // At the display step, on the main thread.
    struct {
        bool asked = false;
        bool musicHandlesNull = false;
        bool systemReleased = false;
        bool effectEnded = false;
        bool stopFlag = true;
    } atDisplay;
    scriptedDisplay().onRequest = [&](int, int) {
        atDisplay.asked = true;
        atDisplay.musicHandlesNull = !gSound && !gMusicChannel;
        atDisplay.systemReleased = gSystem.update() == snd::ERR_INVALID_HANDLE;
        bool playing = false;
        atDisplay.effectEnded = effect.isPlaying(&playing) == snd::ERR_INVALID_HANDLE;
        atDisplay.stopFlag = mApp->mLoaderStop;
    };

    // At each cancel, seen by the stand-in loader while the main thread waits for that queue.
    struct {
        bool heldAtResultCancel = false;
        bool stopFlag = false;
        bool requestQueueOpen = false;
        bool heldAtRequestCancel = false;
        bool resultQueueCancelled = false;
    } atCancel;
    const pid_t mainThread = tarnvale::test::currentThreadId();
    auto holdResult = std::make_unique<QueueHold>(*mApp->mResultQueue);
    mApp->mLoaderThread = std::make_shared<std::thread>([&] {
        BoundedQueue& results = *mApp->mResultQueue;
        BoundedQueue& requests = *mApp->mRequestQueue;
        atCancel.heldAtResultCancel = pollUntil([&] { return threadWaitsInside(mainThread, results); });
        atCancel.stopFlag = mApp->mLoaderStop;
        atCancel.requestQueueOpen = atCancel.heldAtResultCancel && requests.push(ShaderJob(3));
        std::unique_ptr<QueueHold> holdRequests;
        if (atCancel.requestQueueOpen)
            holdRequests = std::make_unique<QueueHold>(requests);
        holdResult->finish();
        if (holdRequests) {
            atCancel.heldAtRequestCancel = pollUntil([&] { return threadWaitsInside(mainThread, requests); });
            ShaderJob probe;
            atCancel.resultQueueCancelled = !results.pop(probe);
            holdRequests->finish();
        }
        mLoaderEnded = true;
    });

    mApp->shutdown();

    EXPECT_TRUE(atDisplay.asked);
    EXPECT_TRUE(atDisplay.musicHandlesNull) << "the music is stopped before the display";
    EXPECT_TRUE(atDisplay.systemReleased) << "the sound system is released before the display";
    EXPECT_TRUE(atDisplay.effectEnded) << "releasing the system ends the effect channel";
    EXPECT_FALSE(atDisplay.stopFlag) << "the loader is stopped after the display";
    EXPECT_EQ(scriptedDisplay().requests, (std::vector<std::pair<int, int>>{{kDesktopWidth, kDesktopHeight}}))
        << "the desktop size saved by the settings hook, asked once";

    EXPECT_TRUE(atCancel.heldAtResultCancel) << "the main thread never waited to cancel the result queue";
    EXPECT_TRUE(atCancel.stopFlag) << "the stop flag is set before the result queue's cancel";
    EXPECT_TRUE(atCancel.requestQueueOpen) << "the result queue is cancelled before the request queue";
    EXPECT_TRUE(atCancel.heldAtRequestCancel) << "the main thread never waited to cancel the request queue";
    EXPECT_TRUE(atCancel.resultQueueCancelled);

    EXPECT_EQ(mDeletions, (std::vector<std::string>{"result queue deleted", "request queue deleted"}))
        << "deleted after the join, the result queue first";
    EXPECT_EQ(mApp->mResultQueue, nullptr);
    EXPECT_EQ(mApp->mRequestQueue, nullptr);
    EXPECT_FALSE(mApp->mLoaderThread->joinable());
}

// What setup can leave behind when a quit ends the run early: its loader never started, or it
// never got as far as making the queues.
struct EarlyCase {
    const char* name;
    bool queues;
    bool soundSystem;
};

TEST_F(Shutdown, AfterASetupWhoseLoaderNeverStartedTheQueuesAreStillCancelledAndDeleted)
{
    const EarlyCase cases[] = {
        {"the loader never started", true, true},
        {"no queues and no sound system yet", false, false},
    };
    for (const EarlyCase& c : cases) {
        SCOPED_TRACE(c.name);
        endRun();
        freshRun();
        mLoaderEnded = true;  // there is no loader to wait for
        if (c.soundSystem)
            startSoundSystem();
        if (c.queues)
            makeQueues();

        mApp->shutdown();

        EXPECT_EQ(scriptedDisplay().requests, (std::vector<std::pair<int, int>>{{kDesktopWidth, kDesktopHeight}}));
        EXPECT_FALSE(mApp->mLoaderThread);
        EXPECT_TRUE(mApp->mLoaderStop);
        const std::vector<std::string> deleted =
            c.queues ? std::vector<std::string>{"result queue deleted", "request queue deleted"}
                     : std::vector<std::string>{};
        EXPECT_EQ(mDeletions, deleted);
        EXPECT_EQ(mApp->mResultQueue, nullptr);
        EXPECT_EQ(mApp->mRequestQueue, nullptr);
        if (c.soundSystem) {
            EXPECT_EQ(gSystem.update(), snd::ERR_INVALID_HANDLE) << "the sound system is released";
        }
    }
}

} // namespace
