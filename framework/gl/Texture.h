#pragma once
// A 2D texture in the current OpenGL context, shared by handle; deleted with its last handle.

#include "framework/image/ImageSource.h"

#include <epoxy/gl.h>
#include <memory>

namespace fw::gl {

class Texture;
using TextureRef = std::shared_ptr<Texture>;

// Target, wraps, filters, mipmapping and internal format of a new texture.
struct TextureFormat {
    GLenum target = GL_TEXTURE_2D;
    GLenum wrapS = GL_CLAMP_TO_EDGE;
    GLenum wrapT = GL_CLAMP_TO_EDGE;
    GLenum minFilter = GL_LINEAR;
    GLenum magFilter = GL_LINEAR;
    bool mipmapping = false;
    GLint internalFormat = -1;  // -1: GL_RGBA for pictures with alpha, GL_RGB otherwise

    void setWrap(GLenum s, GLenum t) { wrapS = s; wrapT = t; }
    void setInternalFormat(GLint format) { internalFormat = format; }
};

class Texture {
public:
    using Format = TextureFormat;

    // Uploads the picture, top row first (texture coordinate t = 0 is its top row), and leaves
    // the texture bound on the active unit.
    static TextureRef create(const ImageSource& image, const Format& format = Format());
    // An empty texture of the given size (frame-buffer attachments).
    static TextureRef create(int width, int height, GLint internalFormat, GLenum pixelFormat,
                             GLenum pixelType, const Format& format = Format());

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    GLuint getId() const { return mId; }
    GLenum getTarget() const { return mTarget; }
    int getWidth() const { return mWidth; }
    int getHeight() const { return mHeight; }
    GLint getInternalFormat() const { return mInternalFormat; }

    // Uploads rows [firstRow, firstRow + rowCount) of a picture of the texture's size and channel
    // order again, leaving the texture bound on the active unit.
    void update(const ImageSource& image, int firstRow, int rowCount);

    // Selects the unit, binds, and selects unit 0 again.
    void bind(GLuint unit = 0) const;
    void setWrapS(GLenum wrap);
    void setWrapT(GLenum wrap);
    // Drawn flipped, the texture's last row goes to the top edge of the destination.
    void setFlipped(bool flipped = true) { mFlipped = flipped; }
    bool isFlipped() const { return mFlipped; }

    // Made only by create(); public for std::make_shared.
    struct Key { explicit Key() = default; };
    Texture(Key, GLenum target, int width, int height, GLint internalFormat);

private:
    GLuint mId = 0;
    GLenum mTarget;
    int mWidth, mHeight;
    GLint mInternalFormat;
    bool mFlipped = false;
};

} // namespace fw::gl
