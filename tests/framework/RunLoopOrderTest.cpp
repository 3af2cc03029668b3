// The run loop's frame on the test display: update, draw, the swap, then the after-frame hook.
// Each frame clears the window to a colour of its own; the hook reads the window from the X
// server, on the connection the swap went through, and finds that colour only once the frame has
// been swapped.
#include "framework/app/AppBasic.h"
#include "framework/gl/Draw.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kFrames = 3;
constexpr std::array<fw::ColorA, kFrames> kColours{{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}};

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

void PrintTo(const Rgb& c, std::ostream* out)
{
    *out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb rgbOf(const fw::ColorA& c)
{
    return {int(c.r * 255.0f + 0.5f), int(c.g * 255.0f + 0.5f), int(c.b * 255.0f + 0.5f)};
}

struct Record {
    std::vector<std::string> calls;
    std::vector<Rgb> windowAfterFrame;
};

// The pixel at the centre of the window as the X server holds it.
Rgb windowCentre()
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) || info.subsystem != SDL_SYSWM_X11)
        return {-1, -1, -1};
    XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 32, 18, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return {-1, -1, -1};
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return {int((pixel >> 16) & 0xff), int((pixel >> 8) & 0xff), int(pixel & 0xff)};
}

class FrameProbe : public fw::app::AppBasic {
public:
    explicit FrameProbe(Record& record) : mRecord(record) {}

    void prepareSettings(Settings* settings) override { settings->setWindowSize(64, 36); }
    void update() override { mRecord.calls.emplace_back("update"); }
    void draw() override
    {
        mRecord.calls.emplace_back("draw");
        fw::gl::clear(kColours[std::size_t(mFrame)]);
    }
    void afterFrame() override
    {
        mRecord.calls.emplace_back("afterFrame");
        mRecord.windowAfterFrame.push_back(windowCentre());
        if (++mFrame == kFrames)
            quit();
    }

private:
    Record& mRecord;
    int mFrame = 0;
};

TEST(RunLoop, CallsTheAfterFrameHookOnceTheFrameIsSwapped)
{
    Record record;
    // The framework owns the application object from the launch on and deletes it at the end.
    fw::app::AppBasic::executeLaunch(std::make_unique<FrameProbe>(record).release(),
                                     std::make_shared<fw::app::RendererGl>(0), "run loop order", 0, nullptr);

    std::vector<std::string> expected;
    for (int frame = 0; frame < kFrames; ++frame)
        expected.insert(expected.end(), {"update", "draw", "afterFrame"});
    EXPECT_EQ(record.calls, expected);
    ASSERT_EQ(record.windowAfterFrame.size(), std::size_t(kFrames));
    for (int frame = 0; frame < kFrames; ++frame)
        EXPECT_EQ(record.windowAfterFrame[std::size_t(frame)], rgbOf(kColours[std::size_t(frame)]))
            << "frame " << frame;
}

} // namespace
