// SDL's message box says when it could not show the report, so that the report can go to the
// console instead of being lost.
#include "platform/sdl/SdlMessageBox.h"

#include <gtest/gtest.h>
#include <cstdlib>

namespace {

TEST(SdlMessageBoxDeathTest, AnswersFalseWhereNoBoxCanBeShown)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto run = [] {
        // No display of any kind: SDL has nowhere to show a box.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        const bool shown = platform::sdl::messageBox(nullptr, "text", "Fatal Error");
        std::exit(shown ? 1 : 0);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

} // namespace
