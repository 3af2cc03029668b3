/*
 * Creates and updates OpenGL textures, either from decoded pictures or as empty storage, by
 * mapping each ChannelOrder to the pixel format and type OpenGL reads and to a default internal
 * format. Every picture upload goes through UnpackRows, which describes the picture's row stride
 * to OpenGL and restores the unpack defaults afterwards. create and update bind the texture on the
 * active unit and leave it bound, and the wrap setters rebind it too.
 */
#include "framework/gl/Texture.h"

#include "framework/core/Exception.h"

namespace fw::gl {
namespace {

struct Upload {
    GLenum format;
    GLenum type;
    GLint defaultInternalFormat;
};

// RGBX and BGRX are read as four bytes but default to an RGB internal format, so the fourth byte
// is dropped; GL_BGRA swaps red and blue for BGRX.
Upload uploadOf(ChannelOrder order)
{
    switch (order) {
    case ChannelOrder::RGB: return {GL_RGB, GL_UNSIGNED_BYTE, GL_RGB};
    case ChannelOrder::RGBA: return {GL_RGBA, GL_UNSIGNED_BYTE, GL_RGBA};
    case ChannelOrder::RGBX: return {GL_RGBA, GL_UNSIGNED_BYTE, GL_RGB};
    case ChannelOrder::BGRX: return {GL_BGRA, GL_UNSIGNED_BYTE, GL_RGB};
    }
    // Reached only for a value outside the enumerators.
    throw Exception("Unknown channel order");
}

void applyParameters(GLenum target, const Texture::Format& format)
{
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GLint(format.wrapS));
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GLint(format.wrapT));
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GLint(format.minFilter));
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GLint(format.magFilter));
    // With a maximum level of 0 the single uploaded level is enough for the texture to be
    // complete.
    if (!format.mipmapping)
        glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, 0);
}

// Rows may be padded (cairo strides) or odd (690 x 464 RGB): say so instead of assuming 4.
class UnpackRows {
public:
    // Row length is counted in pixels: a 690-pixel RGB row of 2070 bytes gives length 690 and
    // alignment 1, as 2070 % 4 is 2; a 400-byte BGRX row of 100 pixels gives length 100 and
    // alignment 4.
    explicit UnpackRows(const ImageSource& image)
    {
        const std::size_t rowBytes = image.getRowBytes();
        const auto pixelBytes = std::size_t(bytesPerPixel(image.getChannelOrder()));
        if (rowBytes % pixelBytes != 0)
            throw Exception("Image rows are not whole pixels");
        glPixelStorei(GL_UNPACK_ALIGNMENT, rowBytes % 4 == 0 ? 4 : 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, GLint(rowBytes / pixelBytes));
    }
    ~UnpackRows()
    {
        // Back to OpenGL's defaults of 0 and 4, so later uploads that do not use UnpackRows read
        // rows as tightly packed.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }
    UnpackRows(const UnpackRows&) = delete;
    UnpackRows& operator=(const UnpackRows&) = delete;
};

} // namespace

Texture::Texture(Key, GLenum target, int width, int height, GLint internalFormat)
    : mTarget(target), mWidth(width), mHeight(height), mInternalFormat(internalFormat)
{
    glGenTextures(1, &mId);
}

Texture::~Texture()
{
    if (mId)
        glDeleteTextures(1, &mId);
}

TextureRef Texture::create(const ImageSource& image, const Format& format)
{
    const Upload upload = uploadOf(image.getChannelOrder());
    // A negative internal format takes the channel order's default, e.g. RGBX gives GL_RGB.
    const GLint internalFormat =
        format.internalFormat >= 0 ? format.internalFormat : upload.defaultInternalFormat;
    auto texture = std::make_shared<Texture>(Key{}, format.target, image.getWidth(), image.getHeight(),
                                            internalFormat);
    glBindTexture(format.target, texture->mId);
    applyParameters(format.target, format);

    {
        // Scoped so the unpack state is restored right after the upload, before mipmaps are
        // generated.
        const UnpackRows rows(image);
        glTexImage2D(format.target, 0, internalFormat, image.getWidth(), image.getHeight(), 0,
                     upload.format, upload.type, image.getData());
    }
    if (format.mipmapping)
        glGenerateMipmap(format.target);
    return texture;
}

TextureRef Texture::create(int width, int height, GLint internalFormat, GLenum pixelFormat,
                           GLenum pixelType, const Format& format)
{
    auto texture = std::make_shared<Texture>(Key{}, format.target, width, height, internalFormat);
    glBindTexture(format.target, texture->mId);
    applyParameters(format.target, format);
    // Null data allocates storage without uploading; the pixel format and type must still suit the
    // internal format, e.g. GL_DEPTH_COMPONENT for a depth texture.
    glTexImage2D(format.target, 0, internalFormat, width, height, 0, pixelFormat, pixelType, nullptr);
    return texture;
}

void Texture::update(const ImageSource& image, int firstRow, int rowCount)
{
    // A size change raises, but an out-of-range row span silently does nothing: with height 100,
    // firstRow 90 and rowCount 20 the end is 110, so nothing is uploaded.
    if (image.getWidth() != mWidth || image.getHeight() != mHeight)
        throw Exception("A texture update must keep the texture's size");
    if (firstRow < 0 || rowCount <= 0 || firstRow + rowCount > mHeight)
        return;
    const Upload upload = uploadOf(image.getChannelOrder());
    glBindTexture(mTarget, mId);
    const UnpackRows rows(image);
    // The source starts firstRow rows into the picture and always covers the full texture width.
    glTexSubImage2D(mTarget, 0, 0, firstRow, mWidth, rowCount, upload.format, upload.type,
                    image.getData() + std::size_t(firstRow) * image.getRowBytes());
}

void Texture::bind(GLuint unit) const
{
    // Unit 0 is made active again afterwards, whichever unit was active before the call.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(mTarget, mId);
    glActiveTexture(GL_TEXTURE0);
}

void Texture::setWrapS(GLenum wrap)
{
    glBindTexture(mTarget, mId);
    glTexParameteri(mTarget, GL_TEXTURE_WRAP_S, GLint(wrap));
}

void Texture::setWrapT(GLenum wrap)
{
    glBindTexture(mTarget, mId);
    glTexParameteri(mTarget, GL_TEXTURE_WRAP_T, GLint(wrap));
}

} // namespace fw::gl
