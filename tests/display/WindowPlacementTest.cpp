// Where the run loop puts the settings' window on the output the program took over, and when it
// asks the window manager for the fullscreen state.
#include "framework/app/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

using fw::Vec2i;
using fw::app::placeWindow;
using fw::app::Settings;
using platform::Rect;

// The window the program's settings hook asks for: borderless, at (0, 0), of the mode's size.
Settings programWindow(int width, int height)
{
    Settings s;
    s.setWindowSize(width, height);
    s.setWindowPos(0, 0);
    s.setBorderless(true);
    s.setResizable(false);
    return s;
}

struct PlacementCase {
    const char* name;
    Settings settings;
    Rect output;
    std::optional<Vec2i> position;
    bool fullscreen;
};

TEST(WindowPlacement, PutsTheWindowOnTheTakenOutputAndAsksForFullscreenWhenItCoversIt)
{
    Settings framed = programWindow(640, 480);
    framed.setBorderless(false);
    Settings inset = programWindow(640, 480);
    inset.setWindowPos(10, 20);
    Settings centred;
    centred.setWindowSize(640, 480);
    centred.setBorderless(true);
    const PlacementCase cases[] = {
        {"output at the screen's origin", programWindow(640, 480), {0, 0, 640, 480}, Vec2i{0, 0}, true},
        {"output right of another", programWindow(1280, 768), {1920, 0, 3200, 768}, Vec2i{1920, 0}, true},
        {"output below another", programWindow(640, 480), {0, 1080, 640, 1560}, Vec2i{0, 1080}, true},
        {"window smaller than the output", programWindow(640, 480), {0, 0, 1920, 1080}, Vec2i{0, 0}, false},
        {"a framed window is left to the window manager", framed, {0, 0, 640, 480}, Vec2i{0, 0}, false},
        {"a position inside the output", inset, {1920, 0, 2560, 480}, Vec2i{1930, 20}, false},
        {"output unknown: screen coordinates", programWindow(640, 480), {}, Vec2i{0, 0}, false},
        {"no position: centred", centred, {0, 0, 640, 480}, std::nullopt, false},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fw::app::WindowPlacement placement = placeWindow(c.settings, c.output);
        EXPECT_EQ(placement.position, c.position);
        EXPECT_EQ(placement.fullscreen, c.fullscreen);
    }
}

} // namespace
