#pragma once
#include <memory>

namespace fw::app {

// OpenGL renderer settings: a compatibility-profile context, 32-bit colour, 16-bit depth,
// double buffered; antiAliasing 0 means no multisampling.
class RendererGl {
public:
    explicit RendererGl(int antiAliasing = 0) : mAntiAliasing(antiAliasing) {}
    int getAntiAliasing() const { return mAntiAliasing; }

private:
    int mAntiAliasing;
};

using RendererRef = std::shared_ptr<RendererGl>;

} // namespace fw::app
