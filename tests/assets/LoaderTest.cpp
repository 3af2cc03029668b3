// The loader thread on a real shared context (Mesa on the test display): results in request
// order, failures reported on the console and dropped, and the context's failure points.
#include "app/ZuzudiZezOri.h"
#include "assets/BoundedQueue.h"
#include "assets/ResourceIds.h"
#include "tests/support/FaultyGlContext.h"
#include "tests/support/GlTestContext.h"
#include "tests/support/StderrCapture.h"
#include "tests/support/ThreadWaits.h"
#include "tests/support/ThreadsCannotStart.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;
using tarnvale::test::GlContextFault;
using tarnvale::test::StderrCapture;

constexpr int kFirstFixtureId = 200;   // FRAG 200..252: a small scene shader each
constexpr int kSyntaxErrorId = 300;    // FRAG 300: does not compile
constexpr int kMissingId = 400;        // no such resource

// Each test gets a fresh app with its own request and result queues and a window from the test GL
// context. The injected context fault is cleared both before and after, so a fault left by one
// test cannot reach the next.
class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tarnvale::test::setGlContextFault(GlContextFault::None);
        mApp = new ZuzudiZezOri;
        mApp->attachWindow(std::make_shared<fw::app::Window>(mGl.window()));
        mApp->mRequestQueue = new BoundedQueue;
        mApp->mResultQueue = new BoundedQueue;
    }
    void TearDown() override
    {
        // TearDown runs before the members are destroyed, so the loader is shut down and joined
        // while mGl's context still exists.
        mApp->shutdown();
        delete mApp;
        tarnvale::test::setGlContextFault(GlContextFault::None);
    }

    // Waits for n results (a failure shows as a missing one); gives up after a generous while.
    std::vector<ShaderJob> takeResults(std::size_t n)
    {
        std::vector<ShaderJob> results;
        // Each pass either pops one result or sleeps 10 ms, so the wait is bounded at 3000 passes,
        // about 30 s. A request that failed simply leaves the returned vector shorter than n.
        for (int waited = 0; results.size() < n && waited < 3000; ++waited) {
            if (mApp->mResultQueue->hasUnread()) {
                ShaderJob job;
                mApp->mResultQueue->pop(job);
                results.push_back(job);
            } else {
                std::this_thread::sleep_for(10ms);
            }
        }
        return results;
    }

    // Lets the loader work through what was queued, then ends it as shutdown does.
    void drainAndStop()
    {
        while (mApp->mRequestQueue->hasUnread())
            std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(50ms);  // the request taken last is built or dropped
        // The stop flag is what ends the loader here, since it polls the request queue rather than
        // waiting inside it; without the flag the join below would not return.
        mApp->mLoaderStop = true;
        mApp->mLoaderThread->join();
    }

    tarnvale::test::GlTestContext mGl;
    ZuzudiZezOri* mApp = nullptr;
};

TEST_F(LoaderTest, BuildsEveryRequestInOrderWithAProgramObjectEach)
{
    // The queues must already be set, because the loader thread starts taking requests at once.
    ASSERT_TRUE(mApp->createLoaderThreadAndContext());
    // 53 requests cover ids 200 to 252, every small scene fixture once.
    for (int i = 0; i < 53; ++i)
        mApp->mRequestQueue->push(ShaderJob(kFirstFixtureId + i));
    const auto results = takeResults(53);
    ASSERT_EQ(results.size(), 53u);
    // 53 distinct handles show that each request got its own program object rather than a shared
    // one.
    std::set<GLuint> handles;
    for (int i = 0; i < 53; ++i) {
        EXPECT_EQ(results[std::size_t(i)].fragId, kFirstFixtureId + i);
        ASSERT_TRUE(results[std::size_t(i)].program);
        handles.insert(results[std::size_t(i)].program->getHandle());
        GLint linked = GL_FALSE;
        // The query runs on the test's own context; it only succeeds because the loader's context
        // shares object names with it.
        glGetProgramiv(results[std::size_t(i)].program->getHandle(), GL_LINK_STATUS, &linked);
        EXPECT_EQ(linked, GL_TRUE) << "a program built in the loader's context is usable here";
    }
    EXPECT_EQ(handles.size(), 53u);
}

TEST_F(LoaderTest, TheSameIdTwiceGivesTwoPrograms)
{
    ASSERT_TRUE(mApp->createLoaderThreadAndContext());
    mApp->mRequestQueue->push(ShaderJob(kFirstFixtureId));
    mApp->mRequestQueue->push(ShaderJob(kFirstFixtureId));
    const auto results = takeResults(2);
    ASSERT_EQ(results.size(), 2u);
    // The same id queued twice is built twice: the results do not share a program.
    EXPECT_NE(results[0].program->getHandle(), results[1].program->getHandle());
}

struct FailureCase {
    const char* name;
    int fragId;
    std::string expectedLinePrefix;
};

TEST_F(LoaderTest, AFailedRequestIsReportedAndDroppedAndTheNextFollows)
{
    const FailureCase cases[] = {
        {"absent FRAG id", kMissingId,
         "Failed to compile the shader: Failed to load resource: #400 type: FRAG\n"},
        {"syntax error", kSyntaxErrorId, "Failed to compile the shader: FRAGMENT: "},
    };
    ASSERT_TRUE(mApp->createLoaderThreadAndContext());
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        StderrCapture capture;
        mApp->mRequestQueue->push(ShaderJob(c.fragId));
        // A good request queued behind the failing one shows the loader goes on, and it should be
        // the only result.
        mApp->mRequestQueue->push(ShaderJob(kFirstFixtureId + 7));
        const auto results = takeResults(1);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].fragId, kFirstFixtureId + 7);
        // This gives a late result from the failed request time to appear before the queue is
        // checked for it.
        std::this_thread::sleep_for(50ms);
        EXPECT_FALSE(mApp->mResultQueue->hasUnread()) << "the failed request gave a result";
        const std::string text = capture.finish();
        // rfind starting at position 0 can only match at the start, so this is a starts-with test
        // on the captured text.
        EXPECT_EQ(text.rfind(c.expectedLinePrefix, 0), 0u) << text;
        EXPECT_EQ(text.back(), '\n');
    }
}

TEST_F(LoaderTest, EachFailurePointOfTheContextCreationStartsNoThread)
{
    for (GlContextFault fault : {GlContextFault::GetDC, GlContextFault::CreateContext,
                                 GlContextFault::GetCurrentContext, GlContextFault::ShareLists}) {
        SCOPED_TRACE(int(fault));
        tarnvale::test::setGlContextFault(fault);
        // The flag is preset to true so that a failure path which cleared it before returning
        // would be caught.
        mApp->mLoaderStop = true;
        EXPECT_FALSE(mApp->createLoaderThreadAndContext());
        EXPECT_FALSE(mApp->mLoaderThread);
        EXPECT_TRUE(mApp->mLoaderStop) << "the stop flag is left as it was";
        // Zero means that a context created before the injected failure point was deleted again.
        EXPECT_EQ(tarnvale::test::contextsNotDeleted(), 0) << "no context is left behind";
    }
}

TEST_F(LoaderTest, ALoaderThreadThatCannotStartFailsLikeTheContextSteps)
{
    mApp->mLoaderStop = true;
    bool created = true;
    {
        // The guard is scoped so that only this one call sees threads fail to start.
        const tarnvale::test::ThreadsCannotStart noThreads;
        created = mApp->createLoaderThreadAndContext();
    }
    EXPECT_FALSE(created);
    EXPECT_FALSE(mApp->mLoaderThread);
    EXPECT_TRUE(mApp->mLoaderStop) << "the stop flag is left as it was";
    EXPECT_EQ(tarnvale::test::contextsNotDeleted(), 0) << "the new context is deleted";
    // Threads start again afterwards: the failure was the thread's alone.
    ASSERT_TRUE(mApp->createLoaderThreadAndContext());
    // After success exactly one context stays alive, the loader's own.
    EXPECT_EQ(tarnvale::test::contextsNotDeleted(), 1);
}

TEST_F(LoaderTest, AFailedMakeCurrentEndsTheLoaderWithoutTakingARequest)
{
    // Context creation still reports success here. The fault hits only when the loader thread
    // makes its context current, so that thread ends on its own and the queued request stays
    // unread.
    tarnvale::test::setGlContextFault(GlContextFault::MakeCurrent);
    mApp->mRequestQueue->push(ShaderJob(kFirstFixtureId));
    ASSERT_TRUE(mApp->createLoaderThreadAndContext());
    mApp->mLoaderThread->join();  // ends by itself, without the stop flag
    EXPECT_TRUE(mApp->mRequestQueue->hasUnread());
}

TEST_F(LoaderTest, TheStopFlagEndsAnIdleLoaderWithoutACancel)
{
    ASSERT_TRUE(mApp->createLoaderThreadAndContext());
    std::this_thread::sleep_for(30ms);  // idle, polling
    mApp->mLoaderStop = true;
    mApp->mLoaderThread->join();  // would hang if the loader waited inside the queue
    mApp->mRequestQueue->push(ShaderJob(kFirstFixtureId));
    std::this_thread::sleep_for(30ms);
    EXPECT_TRUE(mApp->mRequestQueue->hasUnread()) << "an ended loader takes nothing";
}

TEST_F(LoaderTest, ShutdownFreesALoaderBlockedOnAFullResultQueue)
{
    // 200 entries fill the result queue, so the loader's push of its first result has to wait.
    for (int i = 0; i < 200; ++i)
        mApp->mResultQueue->push(ShaderJob(0));
    ASSERT_TRUE(mApp->createLoaderThreadAndContext());
    mApp->mRequestQueue->push(ShaderJob(kFirstFixtureId));
    // Seen, not assumed: the loader has built the program and waits inside the full queue.
    ASSERT_TRUE(tarnvale::test::pollUntil([&] { return tarnvale::test::someThreadWaitsInside(*mApp->mResultQueue); }))
        << "the loader never waited on the result queue";
    mApp->shutdown();  // sets the flag, cancels and joins: it must not hang
    // Not joinable means shutdown really did join the loader, not merely signal it.
    EXPECT_FALSE(mApp->mLoaderThread->joinable());
}

TEST_F(LoaderTest, ADroppedShaderFileIsBuiltFromItsPath)
{
    ASSERT_TRUE(mApp->createLoaderThreadAndContext());
    ShaderJob dropped(kDroppedFileFrag);
    dropped.path = TARNVALE_FIXTURES "/dropped.frag";
    mApp->mRequestQueue->push(dropped);
    const auto results = takeResults(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].program);
    EXPECT_EQ(results[0].path, dropped.path);
}

TEST_F(LoaderTest, UnusableDroppedFilesAreReportedAndDropped)
{
    // The file holds 1100 lines of 1023 slashes plus a newline each: 1,126,400 bytes.
    const auto big = std::filesystem::temp_directory_path() / "tarnvale-big.frag";
    {
        std::FILE* f = std::fopen(big.c_str(), "w");
        const std::string line(1023, '/');
        for (int i = 0; i < 1100; ++i)
            std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
    // A named pipe that nobody writes to: opening it would block the loader for good.
    const auto pipe = std::filesystem::temp_directory_path() / "tarnvale-pipe.frag";
    // A pipe left over from an earlier run would make mkfifo fail, and the removals at the end are
    // skipped whenever an assertion stops the test first.
    std::filesystem::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Six files, each unusable in its own way: binary content, absent, a directory, the large
    // file, the pipe and a syntax error. Each should give one report line and no result.
    const std::filesystem::path files[] = {TARNVALE_FIXTURES "/binary.bin", TARNVALE_FIXTURES "/absent.frag",
                                           TARNVALE_FIXTURES, big, pipe, TARNVALE_FIXTURES "/syntax-error.frag"};
    ASSERT_TRUE(mApp->createLoaderThreadAndContext());
    StderrCapture capture;
    for (const auto& file : files) {
        ShaderJob dropped(kDroppedFileFrag);
        dropped.path = file;
        mApp->mRequestQueue->push(dropped);
    }
    // The good request goes last, so its result arriving shows the loader got past every bad file,
    // including the pipe.
    mApp->mRequestQueue->push(ShaderJob(kFirstFixtureId));
    const auto results = takeResults(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].fragId, kFirstFixtureId);
    const std::string text = capture.finish();
    std::size_t lines = 0;
    // Each match advances the search one character past its start, so every report line is counted
    // once.
    for (std::size_t at = 0; (at = text.find("Failed to compile the shader: ", at)) != std::string::npos; ++at)
        ++lines;
    EXPECT_EQ(lines, std::size(files)) << text;
    std::filesystem::remove(big);
    std::filesystem::remove(pipe);
}

} // namespace
