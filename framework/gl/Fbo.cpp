/*
 * Builds a frame buffer around two fresh textures, a colour attachment and a depth attachment, and
 * keeps them with the buffer id in one shared Obj, so copies of an Fbo share the same OpenGL
 * objects. Drawing is redirected through bindFramebuffer and unbindFramebuffer, which also tell
 * the window-target tracker whether drawing still reaches the window.
 */
#include "framework/gl/Fbo.h"

#include "framework/gl/WindowTarget.h"

#include <string>

namespace fw::gl {

// Owns the frame-buffer id; the attached textures are held by handle and go away with their last
// handle.
struct Fbo::Obj {
    GLuint id = 0;
    int width = 0, height = 0;
    TextureRef color;
    TextureRef depth;
    ~Obj()
    {
        if (id)
            glDeleteFramebuffers(1, &id);
    }
};

Fbo::Fbo(int width, int height, const Format& format)
{
    auto obj = std::make_shared<Obj>();
    obj->width = width;
    obj->height = height;
    // With a zero or negative size no textures are made and the buffer has no attachments, so the
    // status check below fails and the constructor raises.
    if (width > 0 && height > 0) {
        Texture::Format colorFormat;  // linear, clamp to edge, no mipmaps
        obj->color = Texture::create(width, height, format.colorInternalFormat, GL_RGBA,
                                     GL_UNSIGNED_BYTE, colorFormat);
        Texture::Format depthFormat;
        depthFormat.minFilter = GL_NEAREST;
        depthFormat.magFilter = GL_NEAREST;
        obj->depth = Texture::create(width, height, format.depthInternalFormat, GL_DEPTH_COMPONENT,
                                     GL_UNSIGNED_INT, depthFormat);
    }
    glGenFramebuffers(1, &obj->id);
    // The caller's binding is saved and restored below, so building a buffer never changes where
    // drawing goes, even when it fails.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, obj->id);
    if (obj->color) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, obj->color->getId(), 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, obj->depth->getId(), 0);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        // A new buffer shows opaque black, not whatever the driver left in it.
        GLfloat clearColor[4];
        // The caller's clear colour is saved around the black clear and put back afterwards.
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    // On failure mObj stays empty and the local Obj's destructor deletes the frame-buffer id.
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw FboExceptionInvalidSpecification("Frame buffer incomplete (" + std::to_string(width) +
                                               "x" + std::to_string(height) + ")");
    mObj = std::move(obj);
}

int Fbo::getWidth() const { return mObj ? mObj->width : 0; }
int Fbo::getHeight() const { return mObj ? mObj->height : 0; }
// The attachment index is ignored: the colour texture is always returned, or null for an empty
// Fbo.
TextureRef Fbo::getTexture(int) const { return mObj ? mObj->color : nullptr; }
GLuint Fbo::getId() const { return mObj ? mObj->id : 0; }

void Fbo::bindFramebuffer() const
{
    // Requires a built Fbo; an empty one has no Obj to read the id from.
    glBindFramebuffer(GL_FRAMEBUFFER, mObj->id);
    setWindowIsTarget(false);
}

void Fbo::unbindFramebuffer()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    setWindowIsTarget(true);
}

} // namespace fw::gl
