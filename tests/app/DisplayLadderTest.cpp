// The display-mode change texts and the walk down the ladder, against a display whose answers
// the test picks.
#include "app/ZuzudiZezOri.h"
#include "framework/app/Console.h"
#include "tests/support/ScriptedDisplay.h"
#include "tests/support/StderrCapture.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

using tarnvale::test::scriptedDisplay;

using tarnvale::test::StderrCapture;

// Assigning an empty value clears the scripted answers, the recorded requests and any hook, so
// nothing from an earlier case or test leaks into the next one.
void resetDisplay()
{
    scriptedDisplay() = {};
}

// One scripted display answer and the exact console text that answer is expected to produce.
struct TextCase {
    int result;
    const char* line;  // nullptr: nothing written
};

// Each case scripts one answer. A zero writes nothing. Each listed negative code has its own text,
// while -4, -5 and the positive 1 all fall back to the generic unknown-error text. The return
// value is the scripted answer passed straight through.
TEST(ChangeDisplayMode, WritesOneLinePerRefusalWithTheResultText)
{
    const TextCase cases[] = {
        {0, nullptr},
        {-1, "Error -1 occurred. The display driver failed the specified graphics mode.\n"},
        {-2, "Error -2 occurred. The graphics mode is not supported.\n"},
        {-3, "Error -3 occurred. Unable to write settings to the registry.\n"},
        {-6, "Error -6 occurred. The settings change was unsuccessful because the system is DualView capable.\n"},
        {-4, "Error -4 occurred. Unable to change screen resolution due to unknown error.\n"},
        {-5, "Error -5 occurred. Unable to change screen resolution due to unknown error.\n"},
        {1, "Error 1 occurred. Unable to change screen resolution due to unknown error.\n"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.result);
        // Recorded requests build up across calls, so each case starts from an empty display.
        resetDisplay();
        scriptedDisplay().results = {c.result};
        auto* app = new ZuzudiZezOri;
        // The capture starts after construction, so only changeDisplayMode's output is compared.
        StderrCapture capture;
        EXPECT_EQ(app->changeDisplayMode(800, 600), c.result);
        EXPECT_EQ(capture.finish(), c.line ? c.line : "");
        // A single request shows that changeDisplayMode asks once and does not retry on a refusal.
        ASSERT_EQ(scriptedDisplay().requests.size(), 1u);
        EXPECT_EQ(scriptedDisplay().requests[0], std::make_pair(800, 600));
        delete app;
    }
}

// peek reads stderr while the line still sits in the console's buffer, so it is expected to be
// empty. finish is expected to return the whole line.
TEST(ChangeDisplayMode, LineIsNotFlushedUntilTheConsoleIs)
{
    resetDisplay();
    scriptedDisplay().results = {-2};
    auto* app = new ZuzudiZezOri;
    StderrCapture capture;
    app->changeDisplayMode(1920, 1080);
    EXPECT_EQ(capture.peek(), "");
    EXPECT_EQ(capture.finish(), "Error -2 occurred. The graphics mode is not supported.\n");
    delete app;
}

// The answers are scripted in order. `tried` lists the sizes expected to be requested, and width
// and height give the window size expected to result.
struct LadderCase {
    std::vector<int> answers;
    std::vector<std::pair<int, int>> tried;
    int width, height;
};

TEST(PrepareSettings, TakesTheFirstAcceptedRungAndSetsTheWindowForIt)
{
    // The ladder runs 1920x1080, then 1280x768, then 640x480, and stops at the first zero. For
    // example, {-2, 0} refuses 1920x1080, accepts 1280x768 and leaves two requests and a 1280x768
    // window. A positive answer such as 1 counts as a refusal too.
    const LadderCase cases[] = {
        {{0}, {{1920, 1080}}, 1920, 1080},
        {{-2, 0}, {{1920, 1080}, {1280, 768}}, 1280, 768},
        {{-1, 1, 0}, {{1920, 1080}, {1280, 768}, {640, 480}}, 640, 480},
    };
    for (const LadderCase& c : cases) {
        resetDisplay();
        // A desktop of 1600x900 matches no rung, so the saved desktop size cannot be mistaken for
        // a size that was tried.
        scriptedDisplay().desktop = {0, 0, 1600, 900};
        scriptedDisplay().results.assign(c.answers.begin(), c.answers.end());
        auto* app = new ZuzudiZezOri;
        fw::app::Settings settings;
        // Away from the defaults, so that the checks below see what prepareSettings set.
        settings.setFrameRate(30.0f);
        settings.setWindowSize(1, 1);
        StderrCapture capture;
        app->prepareSettings(&settings);
        // The refusal lines are discarded here; the texts test covers their wording.
        capture.finish();
        EXPECT_EQ(scriptedDisplay().requests, c.tried);
        EXPECT_EQ(settings.getWindowSize(), (fw::Vec2i{c.width, c.height}));
        // Whichever rung is taken, the window is expected at the origin, fixed in size, borderless
        // and at 60 frames per second.
        EXPECT_EQ(settings.getWindowPos(), (fw::Vec2i{0, 0}));
        EXPECT_TRUE(settings.isWindowPosSpecified());
        EXPECT_FALSE(settings.isResizable());
        EXPECT_TRUE(settings.isBorderless());
        EXPECT_FLOAT_EQ(settings.getFrameRate(), 60.0f);
        // The size found before any change is the one shutdown restores.
        EXPECT_EQ(app->mDesktopWidth, 1600);
        EXPECT_EQ(app->mDesktopHeight, 900);
        delete app;
    }
}

TEST(PrepareSettingsDeathTest, AnExhaustedLadderEndsTheProcessWithZeroAndOneLinePerRung)
{
    // The threadsafe style re-runs the test binary for the child instead of forking the current
    // process as it stands.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto run = [] {
        resetDisplay();
        scriptedDisplay().results = {-2, -2, -2};
        auto* app = new ZuzudiZezOri;
        fw::app::Settings settings;
        app->prepareSettings(&settings);
    };
    // Three refusals exhaust all three rungs. The child must still exit with status 0, and stderr
    // must hold one refusal line per rung, in order.
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0),
                "Error -2 occurred. The graphics mode is not supported.\n"
                "Error -2 occurred. The graphics mode is not supported.\n"
                "Error -2 occurred. The graphics mode is not supported.\n");
}

} // namespace
