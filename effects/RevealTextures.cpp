#include "effects/RevealTextures.h"

#include "framework/cairo/SurfaceImage.h"

#include <algorithm>
#include <exception>
#include <thread>

namespace {

// How long the worker waits for a fence at a time before it asks again.
constexpr GLuint64 kFenceWaitNs = 100'000'000;

// On Mesa a draw in the main context waits while an upload in a context of the same share group
// runs (they take one lock on the group's textures), and one upload call holds that lock for all
// its rows: a draw that began during a whole picture's upload took 4 to 5 ms instead of 0.6. So
// the rows go up in strips, and the lock is let go between them.
constexpr int kStripRows = 64;

fw::gl::Texture::Format revealFormat()
{
    fw::gl::Texture::Format format;  // filters GL_LINEAR, no mipmaps
    format.setWrap(GL_REPEAT, GL_REPEAT);
    return format;
}

} // namespace

std::unique_ptr<RevealTextures> RevealTextures::create(platform::DeviceContext dc)
{
    if (epoxy_gl_version() < 32 && !epoxy_has_gl_extension("GL_ARB_sync"))
        return nullptr;
    const platform::RenderContext context = platform::createSharedContext(dc);
    if (!context)
        return nullptr;
    return std::make_unique<RevealTextures>(Key{}, dc, context);
}

RevealTextures::RevealTextures(Key, platform::DeviceContext dc, platform::RenderContext context)
    : mDc(dc), mContext(context)
{
}

RevealTextures::~RevealTextures()
{
    for (GLsync& fence : mReleased)
        if (fence)
            glDeleteSync(fence);
    if (mContext)
        platform::deleteContext(mContext);  // the worker never ran
}

bool RevealTextures::begin() noexcept
{
    if (!platform::makeCurrent(mDc, mContext))
        return false;
    mCurrent = true;
    try {
        const fw::cairo::SurfaceImage black(RevealPictures::kWidth, RevealPictures::kHeight, false);
        for (std::size_t i = 0; i < mTextures.size(); ++i) {
            mTextures[i] = fw::gl::Texture::create(black.getImageSource(), revealFormat());
            mHolds[i] = RevealPictures::kBlack;
        }
        glFinish();
    } catch (const std::exception&) {
        return false;  // no memory for the textures: the main thread uploads
    }
    return true;
}

void RevealTextures::waitUntilReleased(int index)
{
    GLsync fence = nullptr;
    {
        std::lock_guard lock(mMutex);
        std::swap(fence, mReleased[static_cast<std::size_t>(index)]);
    }
    if (!fence)
        return;
    while (glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kFenceWaitNs) == GL_TIMEOUT_EXPIRED) {
    }
    glDeleteSync(fence);
}

bool RevealTextures::load(const RevealPicture& picture)
{
    const auto i = static_cast<std::size_t>(picture.index);
    waitUntilReleased(picture.index);
    fw::gl::Texture& texture = *mTextures[i];
    const bool whole = mHolds[i] != picture.replaces;
    mHolds[i] = kUnknown;  // until the rows are in
    const int first = whole ? 0 : picture.firstRewritten;
    const int last = whole ? RevealPictures::kHeight - 1 : picture.lastRewritten;
    const fw::ImageSource image = picture.surface->getImageSource();
    for (int top = first; top <= last; top += kStripRows) {
        texture.update(image, top, std::min(kStripRows, last - top + 1));
        std::this_thread::yield();
    }
    // Done before the main context binds it: objects shared between contexts show one context's
    // changes to another only once they are complete.
    glFinish();
    mHolds[i] = picture.content;
    return true;
}

void RevealTextures::end() noexcept
{
    if (mCurrent)
        platform::makeCurrent(mDc, nullptr);
    platform::deleteContext(mContext);
    mContext = nullptr;
}

void RevealTextures::fenceShown()
{
    if (mShown < 0)
        return;
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();  // the worker's wait cannot flush this context's commands
    {
        std::lock_guard lock(mMutex);
        std::swap(fence, mReleased[static_cast<std::size_t>(mShown)]);
    }
    if (fence)
        glDeleteSync(fence);  // an older fence of the same texture, never waited on
}

fw::gl::TextureRef RevealTextures::show(int index)
{
    mShown = index;
    return index < 0 ? nullptr : mTextures[static_cast<std::size_t>(index)];
}
