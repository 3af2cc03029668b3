#pragma once
// Draws a program once, a few pixels, in a GL context of its own on a thread of its own, a frame
// or more before the main context's first draw of it. The main context still builds the program's
// machine code for its own first draw, but on llvmpipe that build, after a second of playing,
// costs several times what it costs right after another build of the same program: the driver's
// code and the program's own data have gone cold. The primer's draw touches all of it on another
// core, so the main thread's build that follows finds it warm. Under the same units and frame
// buffer format the primer's build also fills the driver's shader cache for the main one.
//
// While the primer holds a program the main thread must not use it: idle() tells when it may.
// The primer keeps every program it has drawn until it ends, so that no such program is deleted
// while both contexts live (llvmpipe of Mesa 22.3 can then crash in a later draw of the main
// context).

#include "framework/gl/Fbo.h"
#include "framework/gl/GlslProg.h"
#include "platform/GlContext.h"

#include <epoxy/gl.h>

#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class ProgramPrimer {
public:
    static constexpr int kUnits = 8;
    using UnitTextures = std::array<GLuint, kUnits>;  // texture names on units 0 to 7

    ProgramPrimer() = default;
    ~ProgramPrimer();  // stop()
    ProgramPrimer(const ProgramPrimer&) = delete;
    ProgramPrimer& operator=(const ProgramPrimer&) = delete;

    // Makes the primer's context, sharing objects with the one current on the calling thread, and
    // starts its thread. False when either cannot be made; then prime() refuses every program.
    bool start(platform::DeviceContext dc);
    // Ends the thread, which deletes its context; then, on the calling thread (whose context must
    // be current), lets go of the programs it drew.
    void stop();

    // Hands the program to the thread, to be drawn with these textures bound. False, and nothing
    // handed, when the primer is not taking programs (not started, stopped, or its context could
    // not be made current) or still holds one.
    bool prime(const fw::gl::GlslProgRef& program, const UnitTextures& textures);
    // True when the thread holds no program.
    bool idle();
    // True while prime() can take a program (started, not stopped, its context current).
    bool taking();
    void waitUntilIdle();
    // Programs drawn so far (for tests).
    int primedCount();

private:
    void run(platform::DeviceContext dc, platform::RenderContext context);
    void drawOnce(fw::gl::GlslProg& program, const UnitTextures& textures, const fw::gl::Fbo& target);

    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mTaking = false;       // the thread is up and draws what it is handed
    bool mStop = false;
    fw::gl::GlslProgRef mHeld;  // handed and not yet drawn
    UnitTextures mHeldTextures{};
    int mPrimed = 0;
    std::vector<fw::gl::GlslProgRef> mDrawn;  // the thread's while it runs, then stop()'s
    std::thread mThread;
};
