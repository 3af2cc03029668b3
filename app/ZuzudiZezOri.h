#pragma once
// The application object: all state of a run. Its hooks are defined beside the subsystem each
// belongs to: app/ (settings, display mode, input, shutdown), assets/ (setup, loader, drops),
// audio/ (music), effects/ (update, draw, uniforms, resize).

#include "effects/ProgramPrimer.h"
#include "framework/app/AppBasic.h"
#include "framework/core/Geometry.h"
#include "framework/gl/Fbo.h"
#include "framework/gl/GlslProg.h"
#include "framework/gl/Texture.h"
#include "framework/svg/DocRef.h"
#include "platform/GlContext.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <thread>

class BoundedQueue;

class ZuzudiZezOri : public fw::app::AppBasic {
public:
    static constexpr int kTextureSlots = 42;

    ZuzudiZezOri();
    ~ZuzudiZezOri() override;

    void setup() override;
    void shutdown() override;
    void update() override;
    void draw() override;
    void afterFrame() override;
    void mouseDown(fw::app::MouseEvent event) override;
    void mouseDrag(fw::app::MouseEvent event) override;
    void keyDown(fw::app::KeyEvent event) override;
    void resize() override;
    void fileDrop(fw::app::FileDropEvent event) override;
    void prepareSettings(Settings* settings) override;

    std::int32_t changeDisplayMode(std::int32_t width, std::int32_t height);
    bool createLoaderThreadAndContext();
    void loaderThreadMain(platform::DeviceContext dc, platform::RenderContext context);
    void playMusic(const std::filesystem::path& path);
    void setShaderUniforms(fw::gl::GlslProgRef program, float effectStart);

    std::int32_t mDesktopWidth = 0;
    std::int32_t mDesktopHeight = 0;
    fw::svg::DocRef mSvgDoc;
    double mTransStart = 0.0;
    double mTransDuration = 0.0;
    fw::gl::GlslProgRef mPassThroughProg;
    fw::gl::GlslProgRef mCurrentProg;
    fw::gl::GlslProgRef mNextProg;
    fw::gl::Fbo mFboScene;
    fw::gl::Fbo mFboSwitch;
    std::array<fw::gl::TextureRef, kTextureSlots> mTextures;
    fw::Vec4f mMouse;
    BoundedQueue* mRequestQueue = nullptr;
    BoundedQueue* mResultQueue = nullptr;
    std::shared_ptr<std::thread> mLoaderThread;
    std::atomic<bool> mLoaderStop{false};

    // The next row's SVG document, read before its take (effects/Update.cpp).
    void loadNextSvgDocAhead();
    fw::svg::DocRef mSvgDocAhead;
    int mSvgDocAheadId = 0;  // its resource id

    // After a frame's swap, draws the program whose first draw comes next once ahead
    // (effects/ProgramWarmUp.cpp).
    void warmUpNextProgram();
    void drawAhead(const fw::gl::GlslProgRef& program, std::int32_t row);
    std::int32_t mDrawnRow = -1;   // the row whose program the scene buffer last had drawn
    std::int32_t mWarmedRow = -1;  // the row whose program was last drawn ahead
    // The draw itself, for both warm-ups: a few pixels under the row's textures.
    void drawUnderRowState(const fw::gl::GlslProgRef& program, std::int32_t row);
    // Draws the waiting program in a context of its own just before it is drawn ahead here.
    bool primeAhead(const fw::gl::GlslProgRef& program, std::int32_t row);
    ProgramPrimer mPrimer;
    std::int32_t mPrimedRow = -1;  // the row whose program was last handed to the primer
    // Long before their switches, primes and draws ahead the programs delivered so far, one a
    // frame in row order.
    void warmUpDeliveredProgram();
    std::int32_t mEarlyRow = -1;        // the next row whose program is drawn ahead that way
    std::int32_t mEarlyPrimedRow = -1;  // the row whose program was handed to the primer that way
    // Draws a buffer into a corner of the window once ahead of the first frame.
    void drawWindowAhead();
};
