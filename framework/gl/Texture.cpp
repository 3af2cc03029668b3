#include "framework/gl/Texture.h"

#include "framework/core/Exception.h"

namespace fw::gl {
namespace {

struct Upload {
    GLenum format;
    GLenum type;
    GLint defaultInternalFormat;
    int bytesPerPixel;
};

Upload uploadOf(ChannelOrder order)
{
    switch (order) {
    case ChannelOrder::RGB: return {GL_RGB, GL_UNSIGNED_BYTE, GL_RGB, 3};
    case ChannelOrder::RGBA: return {GL_RGBA, GL_UNSIGNED_BYTE, GL_RGBA, 4};
    case ChannelOrder::BGRX: return {GL_BGRA, GL_UNSIGNED_BYTE, GL_RGB, 4};
    }
    throw Exception("Unknown channel order");
}

void applyParameters(GLenum target, const Texture::Format& format)
{
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GLint(format.wrapS));
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GLint(format.wrapT));
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GLint(format.minFilter));
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GLint(format.magFilter));
    if (!format.mipmapping)
        glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, 0);
}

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
    const GLint internalFormat =
        format.internalFormat >= 0 ? format.internalFormat : upload.defaultInternalFormat;
    auto texture = std::make_shared<Texture>(Key{}, format.target, image.getWidth(), image.getHeight(),
                                            internalFormat);
    glBindTexture(format.target, texture->mId);
    applyParameters(format.target, format);

    // Rows may be padded (cairo strides) or odd (690 x 464 RGB): say so instead of assuming 4.
    const std::size_t rowBytes = image.getRowBytes();
    const bool rowsAligned4 = rowBytes % 4 == 0;
    glPixelStorei(GL_UNPACK_ALIGNMENT, rowsAligned4 ? 4 : 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, GLint(rowBytes / std::size_t(upload.bytesPerPixel)));
    if (rowBytes % std::size_t(upload.bytesPerPixel) != 0)
        throw Exception("Image rows are not whole pixels");
    glTexImage2D(format.target, 0, internalFormat, image.getWidth(), image.getHeight(), 0,
                 upload.format, upload.type, image.getData());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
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
    glTexImage2D(format.target, 0, internalFormat, width, height, 0, pixelFormat, pixelType, nullptr);
    return texture;
}

void Texture::bind(GLuint unit) const
{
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
