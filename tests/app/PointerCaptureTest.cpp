// The program's mouse handlers under the real run loop, on the test display: the pointer is
// pressed in the window and dragged out of it through XTest, so the events come from the X
// server through SDL, and a drag past the window's edge reaches the program unclamped only
// because the run loop captures the mouse while a button is down.
#include "app/ZuzudiZezOri.h"
#include "platform/x11/XrandrDisplay.h"
#include "tests/support/ScriptedDisplay.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <memory>
#include <ostream>

namespace fw {
void PrintTo(const Vec4f& v, std::ostream* out)
{
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
} // namespace fw

namespace {

// A generous bound on frames per step, only so that a step the events never complete ends the
// run instead of hanging the test.
constexpr int kFramesPerStepLimit = 600;

constexpr int kDone = 6;

struct Point {
    int x, y;
};

struct DragCase {
    const char* name;
    Point press;  // inside the 640 x 480 window at the screen's top-left corner
    Point drag;   // where the pointer is moved with the button held
};

struct Outcome {
    fw::Vec4f mouse;         // the program's mouse vector after the drag
    int stepReached = 0;     // kDone once the drag was seen
};

// The program's own input handlers and settings hook; setup, update, draw and shutdown belong to
// the script, which presses, drags and releases one step at a time as each event arrives.
class DragScript : public ZuzudiZezOri {
public:
    DragScript(Display* x, const DragCase& drag, Outcome& outcome) : mX(x), mDrag(drag), mOutcome(outcome) {}

    void setup() override {}
    void draw() override {}
    void shutdown() override {}
    void update() override
    {
        const fw::Vec4f pressed{float(mDrag.press.x), float(mDrag.press.y), float(mDrag.press.x),
                                float(mDrag.press.y)};
        switch (mOutcome.stepReached) {
        case 0:
            XTestFakeMotionEvent(mX, -1, mDrag.press.x, mDrag.press.y, CurrentTime);
            XSync(mX, False);
            next();
            break;
        case 1:
            if (SDL_GetMouseFocus() != nullptr && SDL_GetKeyboardFocus() != nullptr)
                next();
            break;
        case 2:
            // SDL drops a click that comes within a few milliseconds of the window taking the
            // focus: press a frame after it has.
            {
                XTestFakeButtonEvent(mX, 1, True, CurrentTime);
                XSync(mX, False);
                next();
            }
            break;
        case 3:
            if (mMouse == pressed) {
                XTestFakeMotionEvent(mX, -1, mDrag.drag.x, mDrag.drag.y, CurrentTime);
                XSync(mX, False);
                next();
            }
            break;
        case 4:
            if (mMouse != pressed) {
                mOutcome.mouse = mMouse;
                XTestFakeButtonEvent(mX, 1, False, CurrentTime);
                XSync(mX, False);
                next();
            }
            break;
        case 5:
            // SDL keeps its button state across windows: the next run must start released.
            if ((SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == 0)
                next();
            break;
        }
        if (mOutcome.stepReached == kDone) {
            quit();
        } else if (++mFramesInStep > kFramesPerStepLimit) {
            XTestFakeButtonEvent(mX, 1, False, CurrentTime);
            XSync(mX, False);
            quit();
        }
    }

private:
    void next()
    {
        ++mOutcome.stepReached;
        mFramesInStep = 0;
    }

    Display* mX;
    DragCase mDrag;
    Outcome& mOutcome;
    int mFramesInStep = 0;
};

TEST(PointerCapture, ADragPastTheWindowsEdgeReachesTheProgramUnclamped)
{
    // The display is Xlib's from here on, as in the program, and video stays up for the process
    // so that the leak checker can still tell the GL driver's allocations by their library.
    platform::x11::initThreads();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // SDL captures the mouse by itself while a button is down unless told not to; off, so that
    // the run loop's own capture is what keeps the drag unclamped.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    const std::unique_ptr<Display, int (*)(Display*)> x(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_TRUE(x) << "needs the test display ($DISPLAY)";
    int event = 0, error = 0, major = 0, minor = 0;
    ASSERT_TRUE(XTestQueryExtension(x.get(), &event, &error, &major, &minor));
    const int screenWidth = DisplayWidth(x.get(), DefaultScreen(x.get()));
    const int screenHeight = DisplayHeight(x.get(), DefaultScreen(x.get()));

    const DragCase cases[] = {
        {"past the bottom-right edge", {100, 100}, {screenWidth - 20, screenHeight - 10}},
        {"to the right, level with the press", {600, 200}, {900, 200}},
        {"past the bottom edge only", {300, 400}, {300, 470 + 200}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        tarnvale::test::scriptedDisplay() = {};  // accepts 640 x 480
        Outcome outcome;
        fw::app::AppBasic::executeLaunch(new DragScript(x.get(), c, outcome),
                                         std::make_shared<fw::app::RendererGl>(0), "drag", 0, nullptr);
        ASSERT_EQ(outcome.stepReached, kDone) << "the events stopped coming";
        EXPECT_EQ(outcome.mouse, (fw::Vec4f{float(c.drag.x), float(c.drag.y), float(c.press.x), float(c.press.y)}));
    }
}

} // namespace
