// An exception that escapes a hook ends the process, but not before the display is set back.
#include "app/AbnormalEnd.h"
#include "app/ZuzudiZezOri.h"
#include "tests/support/ScriptedDisplay.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

namespace {

using tarnvale::test::scriptedDisplay;

class ThrowingApp : public ZuzudiZezOri {
public:
    void update() override { throw std::runtime_error("escaped from a hook"); }
};

[[noreturn]] void escapeFromAHook(ZuzudiZezOri* app)
{
    // The entry point catches nothing: an escaping exception reaches std::terminate.
    auto escape = [app]() noexcept { app->update(); };
    escape();
    std::abort();
}

TEST(AbnormalEndDeathTest, RestoresTheSavedDesktopSizeBeforeTheProcessEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto run = [] {
        scriptedDisplay() = {};
        scriptedDisplay().onRequest = [](int w, int h) { std::fprintf(stderr, "display set to %dx%d\n", w, h); };
        auto* app = new ThrowingApp;
        app->mDesktopWidth = 1600;
        app->mDesktopHeight = 900;
        restoreDisplayOnAbnormalEnd(app);
        escapeFromAHook(app);
    };
    EXPECT_DEATH(run(), "display set to 1600x900");
}

} // namespace
