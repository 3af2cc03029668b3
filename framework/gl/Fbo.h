#pragma once
// A frame buffer with a colour texture and a depth texture, held by value as a shared handle.

#include "framework/core/Exception.h"
#include "framework/gl/Texture.h"

#include <epoxy/gl.h>
#include <memory>

namespace fw::gl {

class FboExceptionInvalidSpecification : public Exception {
public:
    using Exception::Exception;
};

// Defaults: colour GL_RGBA8 (linear, clamp to edge, no mipmaps), depth texture
// GL_DEPTH_COMPONENT24, no stencil, no multisampling.
struct FboFormat {
    GLint colorInternalFormat = GL_RGBA8;
    GLint depthInternalFormat = GL_DEPTH_COMPONENT24;
};

class Fbo {
public:
    using Format = FboFormat;


    Fbo() = default;
    // Builds the buffer and clears it to opaque black; raises FboExceptionInvalidSpecification
    // when the driver reports it incomplete (a zero size among others).
    Fbo(int width, int height, const Format& format = Format());

    explicit operator bool() const { return static_cast<bool>(mObj); }
    int getWidth() const;
    int getHeight() const;
    TextureRef getTexture(int attachment = 0) const;
    GLuint getId() const;

    void bindFramebuffer() const;
    static void unbindFramebuffer();

private:
    struct Obj;
    std::shared_ptr<Obj> mObj;
};

} // namespace fw::gl
