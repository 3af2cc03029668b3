/*
 * Drives a ZuzudiZezOri through setup with a chosen loader-context fault and checks what setup
 * leaves behind: the message boxes shown, the texture slots, the global effect schedule and the
 * shader request queue. SetUp resets the recorded boxes and the fault before it makes the app and
 * attaches a window built on the GL test context. TearDown shuts the app down, deletes it and
 * zeroes every global that setup writes, so no test sees another's results. takeRequests empties
 * the queue, so expectScheduleRequestsQueued finds the requests only on its first call in a test.
 */
#include "tests/assets/SetupFixture.h"

#include "assets/BoundedQueue.h"
#include "effects/Effect.h"
#include "tests/assets/ExpectedProgramme.h"
#include "tests/support/ScriptedDisplay.h"

using tarnvale::test::GlContextFault;

void SetupTest::SetUp()
{
    // Cleared before the app is made, so boxTexts counts only what this test's setup shows.
    tarnvale::test::recordedMessageBoxes().clear();
    tarnvale::test::setGlContextFault(GlContextFault::None);
    mApp = new ZuzudiZezOri;
    mApp->attachWindow(std::make_shared<fw::app::Window>(mGl.window()));
}

void SetupTest::TearDown()
{
    mApp->shutdown();
    delete mApp;
    // Setup writes the schedule into this global array; without the reset, expectScheduleFilled in
    // the next test would find rows left over from this one.
    gEffects.fill(Effect{});
    gConcatTotal = 0.0f;
    tarnvale::test::setGlContextFault(GlContextFault::None);
    tarnvale::test::recordedMessageBoxes().clear();
    tarnvale::test::scriptedDisplay().requests.clear();
}

void SetupTest::runSetup(GlContextFault fault)
{
    tarnvale::test::setGlContextFault(fault);
    // The loader thread is joined before any check. The queue and slots are then read with no
    // thread still working on them.
    mApp->setup();
    if (mApp->mLoaderThread && mApp->mLoaderThread->joinable())
        mApp->mLoaderThread->join();
    if (fault == GlContextFault::MakeCurrent)
        mApp->mPrimer.stop();  // ended by itself, as the loader: this joins it
}

std::vector<ShaderJob> SetupTest::takeRequests()
{
    std::vector<ShaderJob> requests;
    // Pops until nothing is unread, so the vector keeps queue order and the queue ends empty.
    while (mApp->mRequestQueue->hasUnread()) {
        ShaderJob job;
        mApp->mRequestQueue->pop(job);
        requests.push_back(job);
    }
    return requests;
}

std::vector<std::string> SetupTest::boxTexts() const
{
    std::vector<std::string> texts;
    for (const auto& box : tarnvale::test::recordedMessageBoxes())
        texts.push_back(box.text);
    return texts;
}

void SetupTest::expectScheduleFilled() const
{
    for (const expected::Row& row : expected::kRows) {
        SCOPED_TRACE("row " + std::to_string(row.row));
        const Effect& effect = gEffects[std::size_t(row.row)];
        EXPECT_EQ(effect.duration, row.duration);
        // concatTime is a running float sum, so it is compared within 1e-4 rather than exactly.
        EXPECT_NEAR(effect.concatTime, row.concatTime, 1e-4);
        EXPECT_EQ(effect.transDuration, 0.0f);
        EXPECT_EQ(effect.channelSet, row.channelSet);
        EXPECT_EQ(effect.cue, row.cue);
    }
    for (std::size_t i = 0; i < gEffects.size(); ++i) {
        // Indices 1 to kRows.size() were checked against the table above; index 0 and every index
        // past the table must be all zero. With 53 rows, that is 0 and 54 onward.
        if (i >= 1 && i <= expected::kRows.size())
            continue;
        const Effect& effect = gEffects[i];
        EXPECT_TRUE(effect.duration == 0 && effect.concatTime == 0 && effect.transDuration == 0 &&
                    effect.channelSet == 0 && effect.cue == 0)
            << "row " << i << " is not zero";
    }
}

void SetupTest::expectScheduleRequestsQueued()
{
    const auto requests = takeRequests();
    // ASSERT rather than EXPECT, so that kRows[i] below never reads past the table.
    ASSERT_EQ(requests.size(), expected::kRows.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE("request of row " + std::to_string(i + 1));
        EXPECT_EQ(requests[i].fragId, expected::kRows[i].fragId);
        // A request holds only its fragId here: no path and no program, because no loader thread
        // took it.
        EXPECT_TRUE(requests[i].path.empty());
        EXPECT_FALSE(requests[i].program);
    }
}

void SetupTest::expectSlotsSetBefore(std::size_t firstEmpty) const
{
    // Compares each slot's presence with its position. firstEmpty 5 expects slots 0 to 4 set and 5
    // onward empty; a firstEmpty at or past the slot count expects every slot set.
    for (std::size_t slot = 0; slot < mApp->mTextures.size(); ++slot)
        EXPECT_EQ(bool(mApp->mTextures[slot]), slot < firstEmpty) << "slot " << slot;
}
