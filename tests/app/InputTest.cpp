// The mouse vector the effects receive, and Escape.
#include "app/ZuzudiZezOri.h"

#include <gtest/gtest.h>
#include <variant>

namespace {

// One type per mouse handler. Each carries the position that apply puts into the event.
struct Press { int x, y; };
struct Drag { int x, y; };
struct Release { int x, y; };
struct Move { int x, y; };
struct Wheel { int x, y; };
using MouseStep = std::variant<Press, Drag, Release, Move, Wheel>;

struct MouseCase {
    const char* name;
    std::vector<MouseStep> steps;
    fw::Vec4f expected;
};

// Builds a MouseEvent from the step's position and calls the handler matching the variant
// alternative. Wheel is the only alternative left for the final else.
void apply(ZuzudiZezOri& app, const MouseStep& step)
{
    std::visit([&](const auto& s) {
        using T = std::decay_t<decltype(s)>;
        const fw::app::MouseEvent event(s.x, s.y);
        if constexpr (std::is_same_v<T, Press>) app.mouseDown(event);
        else if constexpr (std::is_same_v<T, Drag>) app.mouseDrag(event);
        else if constexpr (std::is_same_v<T, Release>) app.mouseUp(event);
        else if constexpr (std::is_same_v<T, Move>) app.mouseMove(event);
        else app.mouseWheel(event);
    }, step);
}

TEST(MouseVector, FollowsPressesAndDrags)
{
    // mMouse holds the current x and y, then the pressed x and y. A press sets all four, and a
    // drag changes only the first two. For example, Press{100, 50} then Drag{120, 70} gives {120,
    // 70, 100, 50}. Values are neither clamped nor made positive.
    const MouseCase cases[] = {
        {"untouched", {}, {0, 0, 0, 0}},
        {"press then drag", {Press{100, 50}, Drag{120, 70}}, {120, 70, 100, 50}},
        {"a later press replaces all four", {Press{100, 50}, Drag{120, 70}, Press{5, 6}}, {5, 6, 5, 6}},
        {"drag past the top-left edge stays negative", {Press{10, 10}, Drag{-15, -3}}, {-15, -3, 10, 10}},
        {"drag past the bottom-right edge is not clamped", {Press{10, 10}, Drag{5000, 3000}}, {5000, 3000, 10, 10}},
        {"release, plain moves and the wheel change nothing",
         {Press{1, 2}, Drag{3, 4}, Release{30, 40}, Move{50, 60}, Wheel{0, 1}}, {3, 4, 1, 2}},
    };
    for (const MouseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new app for each case, so no mouse state carries over between cases.
        auto* app = new ZuzudiZezOri;
        for (const MouseStep& step : c.steps)
            apply(*app, step);
        EXPECT_EQ(app->mMouse, c.expected);
        delete app;
    }
}

TEST(KeyDown, OnlyEscapeQuits)
{
    // Only code 27 is expected to request a quit. keyUp(27) follows every key, so the non-27 cases
    // also check that releasing 27 on its own does not quit.
    for (int code : {27, 13, 32, int('q'), int('Q'), 0x4000003A /* F1 */}) {
        SCOPED_TRACE(code);
        auto* app = new ZuzudiZezOri;
        app->keyDown(fw::app::KeyEvent(code));
        app->keyUp(fw::app::KeyEvent(27));
        EXPECT_EQ(app->isQuitRequested(), code == 27);
        delete app;
    }
}

} // namespace
