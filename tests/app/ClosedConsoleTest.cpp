// A console whose reader has gone must not end the program: the launcher ignores SIGPIPE and a
// console write that meets the closed pipe is dropped.
#include "app/ZuzudiZezOri.h"
#include "framework/app/Console.h"
#include "framework/app/QuitSignals.h"
#include "tests/support/ScriptedDisplay.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <unistd.h>

namespace {

using tarnvale::test::scriptedDisplay;

// Standard error becomes a pipe that nobody reads any more.
void closeTheConsolesReader()
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
}

TEST(ClosedConsoleDeathTest, ALineMidRunIsDroppedAndTheProgramGoesOn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto run = [] {
        fw::app::ignoreClosedPipes();
        closeTheConsolesReader();
        fw::app::console() << "Failed to compile the shader: line 1\n" << std::flush;
        std::exit(7);  // reached only if the write did not end the process
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(7), "");
}

TEST(ClosedConsoleDeathTest, AnExhaustedLadderStillEndsWithZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto run = [] {
        fw::app::ignoreClosedPipes();
        closeTheConsolesReader();
        scriptedDisplay() = {};
        scriptedDisplay().results = {-2, -2, -2};
        auto* app = new ZuzudiZezOri;
        fw::app::Settings settings;
        app->prepareSettings(&settings);  // writes its lines and ends the process
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

} // namespace
