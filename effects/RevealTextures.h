#pragma once
// The reveal's pictures loaded into textures on the reveal's worker thread, in an OpenGL context
// of its own that shares objects with the main one, so that a step on the main thread only binds
// a texture that is ready. One texture for each picture surface of RevealAhead, each a copy of its
// surface: a new picture rewrites only the rows in which it differs from what that texture held.
// The texture of the picture lent to the main thread is the one it shows; it is never written.
// Before the main thread takes the next picture it fences what it has drawn so far, and the
// worker waits for that fence before it rewrites the texture shown until then. The worker
// finishes each load before the picture is handed over.
//
// Made and destroyed on the main thread with the main context current; the worker makes the
// textures, and the main thread deletes them (with this object, or with the last handle).

#include "effects/RevealAhead.h"
#include "effects/RevealPictures.h"
#include "framework/gl/Texture.h"
#include "platform/GlContext.h"

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

class RevealTextures : public PictureLoader {
public:
    // Makes the context, sharing with the one current on the calling thread, which stays
    // current. Null when it cannot be made or when GL has no fences (GL_ARB_sync).
    static std::unique_ptr<RevealTextures> create(platform::DeviceContext dc);
    ~RevealTextures() override;  // main thread; the worker has ended
    RevealTextures(const RevealTextures&) = delete;
    RevealTextures& operator=(const RevealTextures&) = delete;

    // On the worker: make the context current there and the textures, black as a new picture
    // surface is; bring the texture of a picture's surface up to it; release and delete the
    // context.
    bool begin() noexcept override;
    bool load(const RevealPicture& picture) override;
    void end() noexcept override;

    // On the main thread, before it takes the next picture: the texture it shows now will not be
    // rewritten before everything the main context has been given so far is done.
    void fenceShown();
    // On the main thread, when it shows the texture of a loaded picture (-1: a texture of its
    // own): that texture, wraps GL_REPEAT, filters GL_LINEAR, no mipmaps, GL_RGB.
    fw::gl::TextureRef show(int index);

    struct Key { explicit Key() = default; };
    RevealTextures(Key, platform::DeviceContext dc, platform::RenderContext context);

private:
    void waitUntilReleased(int index);

    static constexpr int kTextures = RevealPictures::kPictures;
    static constexpr std::uint64_t kUnknown = ~std::uint64_t{0};

    const platform::DeviceContext mDc;
    platform::RenderContext mContext;   // null once the worker has deleted it
    bool mCurrent = false;               // current on the worker
    std::array<fw::gl::TextureRef, kTextures> mTextures;  // made by begin(), loaded by load()
    std::array<std::uint64_t, kTextures> mHolds{};        // the surface content each holds; worker only
    int mShown = -1;                                      // main thread only

    std::mutex mMutex;  // guards mReleased
    std::array<GLsync, kTextures> mReleased{};  // after the main thread's last use of each, if shown
};
