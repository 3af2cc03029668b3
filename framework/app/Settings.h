#pragma once
// What the settings hook asks of the window and the run loop before either exists.

#include "framework/core/Geometry.h"

namespace fw::app {

class Settings {
public:
    void setFrameRate(float framesPerSecond) { mFrameRate = framesPerSecond; }
    void setWindowSize(int width, int height) { mWindowSize = {width, height}; }
    // An explicit position; without one the window is centred.
    void setWindowPos(int x, int y) { mWindowPos = {x, y}; mWindowPosSpecified = true; }
    void setResizable(bool resizable) { mResizable = resizable; }
    void setBorderless(bool borderless) { mBorderless = borderless; }

    float getFrameRate() const { return mFrameRate; }
    Vec2i getWindowSize() const { return mWindowSize; }
    Vec2i getWindowPos() const { return mWindowPos; }
    bool isWindowPosSpecified() const { return mWindowPosSpecified; }
    bool isResizable() const { return mResizable; }
    bool isBorderless() const { return mBorderless; }

private:
    float mFrameRate = 60.0f;
    Vec2i mWindowSize{640, 480};
    Vec2i mWindowPos{0, 0};
    bool mWindowPosSpecified = false;
    bool mResizable = true;
    bool mBorderless = false;
};

} // namespace fw::app
