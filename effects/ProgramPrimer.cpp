#include "effects/ProgramPrimer.h"

#include "framework/gl/Draw.h"

#include <exception>
#include <string>
#include <system_error>

namespace {

constexpr int kPixels = 4;  // the side of the square drawn

// A name the main context has deleted since is left out: binding it would make a new texture.
void bindUnits(const ProgramPrimer::UnitTextures& textures)
{
    for (int unit = 0; unit < ProgramPrimer::kUnits; ++unit) {
        const GLuint name = textures[std::size_t(unit)];
        glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, name != 0 && glIsTexture(name) ? name : 0);
    }
    glActiveTexture(GL_TEXTURE0);
}

} // namespace

ProgramPrimer::~ProgramPrimer()
{
    stop();
}

bool ProgramPrimer::start(platform::DeviceContext dc)
{
    if (mThread.joinable())
        return true;
    const platform::RenderContext context = platform::createSharedContext(dc);
    if (!context)
        return false;
    {
        const std::lock_guard lock(mMutex);
        mStop = false;
        mTaking = true;
    }
    try {
        mThread = std::thread(&ProgramPrimer::run, this, dc, context);
    } catch (const std::system_error&) {
        const std::lock_guard lock(mMutex);
        mTaking = false;
        platform::deleteContext(context);
        return false;
    }
    return true;
}

void ProgramPrimer::stop()
{
    if (!mThread.joinable())
        return;
    {
        const std::lock_guard lock(mMutex);
        mStop = true;
    }
    mChanged.notify_all();
    mThread.join();
    mDrawn.clear();  // the primer's context is gone: deleting them now touches the main one alone
}

bool ProgramPrimer::prime(const fw::gl::GlslProgRef& program, const UnitTextures& textures)
{
    if (!program)
        return false;
    {
        const std::lock_guard lock(mMutex);
        if (!mTaking || mHeld)
            return false;
        mHeld = program;
        mHeldTextures = textures;
    }
    mChanged.notify_all();
    return true;
}

bool ProgramPrimer::idle()
{
    const std::lock_guard lock(mMutex);
    return !mHeld;
}

bool ProgramPrimer::taking()
{
    const std::lock_guard lock(mMutex);
    return mTaking;
}

void ProgramPrimer::waitUntilIdle()
{
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [this] { return !mHeld; });
}

int ProgramPrimer::primedCount()
{
    const std::lock_guard lock(mMutex);
    return mPrimed;
}

void ProgramPrimer::drawOnce(fw::gl::GlslProg& program, const UnitTextures& textures, const fw::gl::Fbo& target)
{
    bindUnits(textures);
    target.bindFramebuffer();
    glViewport(0, 0, kPixels, kPixels);
    program.bind();
    // The units the main context's draws point the samplers at.
    for (int unit = 0; unit < kUnits; ++unit)
        program.uniform("iChannel" + std::to_string(unit), unit);
    fw::gl::drawSolidRect(fw::Rectf{-1.0f, 1.0f, 1.0f, -1.0f}, false);  // this context's matrices are identities
    fw::gl::GlslProg::unbind();
    fw::gl::Fbo::unbindFramebuffer();
    bindUnits(UnitTextures{});  // no hold on textures the main context may delete
    // The main context may use the program once this one has finished with it.
    glFinish();
}

void ProgramPrimer::run(platform::DeviceContext dc, platform::RenderContext context)
{
    if (platform::makeCurrent(dc, context)) {
        try {
            const fw::gl::Fbo target(kPixels, kPixels, fw::gl::Fbo::Format());  // the scene buffer's format
            std::unique_lock lock(mMutex);
            while (!mStop) {
                if (!mHeld) {
                    mChanged.wait(lock);
                    continue;
                }
                const fw::gl::GlslProgRef program = mHeld;
                const UnitTextures textures = mHeldTextures;
                lock.unlock();
                mDrawn.push_back(program);
                drawOnce(*program, textures, target);
                lock.lock();
                mHeld.reset();
                ++mPrimed;
                mChanged.notify_all();
            }
        } catch (const std::exception&) {
            // A frame buffer or a draw that fails here only loses the head start: the main
            // context draws every program ahead by itself, as without a primer.
        }
        platform::makeCurrent(dc, nullptr);
    }
    platform::deleteContext(context);
    const std::lock_guard lock(mMutex);
    mTaking = false;
    mHeld.reset();
    mChanged.notify_all();
}
