#pragma once
// The application object on a real GL context (Mesa on the test display) and the driven sound
// output, set up by hand the way setup and the framework leave it: both queues, 42 small distinct
// textures in the slots, SVG 112 loaded, the frame buffers built by resize. Frames are driven
// with fw::app::runFrame and the after-frame hook, and the test reads back what each put where.

#include "app/ZuzudiZezOri.h"
#include "framework/gl/GlslProg.h"
#include "tests/support/GlTestContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace effects_test {

// A colour as read back from an 8-bit buffer.
struct Rgb {
    int r = 0, g = 0, b = 0;
};
bool operator==(const Rgb& a, const Rgb& b);  // within rounding of the 8-bit buffers
std::ostream& operator<<(std::ostream& out, const Rgb& colour);

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kUntouched{255, 0, 255};    // the window before every frame
inline constexpr Rgb kSwitchColour{128, 128, 128};  // painted into the switch buffer once built

// FRAG ids of the fixture scene shaders.
inline constexpr int kFlatColourFrag = 500;
inline constexpr int kUprightFrag = 501;
inline constexpr int kEveryUniformFrag = 502;
inline constexpr int kChannelOneFrag = 503;

// Sets the program's globals and sound handles back to their values at start.
void resetProgramGlobals();

class EffectsTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64, kHeight = 36;

    // The size the fixture gives texture slot k (all distinct).
    static int slotWidth(int slot) { return 2 + slot; }
    static int slotHeight(int slot) { return 3 + 2 * slot; }

    void SetUp() override;
    void TearDown() override;

    // Built as the loader builds a row's program: common vertex shader, uniform header + scene.
    static fw::gl::GlslProgRef buildProgram(int sceneFrag, const Rgb& colour = kBlack);
    // Pushes a result as the loader would.
    void queueResult(const fw::gl::GlslProgRef& program);
    // Rows 1 to 53 filled as setup fills them.
    static void fillSchedule();
    // A row on screen after some switches: the state update and draw leave.
    void putOnScreen(int row, fw::gl::GlslProgRef current, fw::gl::GlslProgRef waiting, double transStart);

    struct Frame {
        bool drawn;  // what runFrame answered
        Rgb window;  // the centre of the window's back buffer right after draw
    };
    // Paints the window's back buffer kUntouched, runs one frame, reads the window, then runs
    // the after-frame hook.
    Frame frame();

    static Rgb windowPixel(int x, int y);
    static Rgb bufferPixel(const fw::gl::Fbo& buffer, int x, int y);
    static void paint(const fw::gl::Fbo& buffer, const Rgb& colour);
    static GLuint boundTexture(int unit);

    tarnvale::test::GlTestContext mGl{kWidth, kHeight};
    std::unique_ptr<ZuzudiZezOri> mApp;
};

} // namespace effects_test
