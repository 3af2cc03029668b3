// Every image resource uploaded with start-up's texture format, read back from OpenGL: the size,
// and every texel against the decoded picture, so that rows whose byte length is not a multiple
// of four (690 x 464 RGB, 933 x 651 RGB) or an odd height (400 x 231) come out unskewed.
#include "tests/resources/Catalogue.h"

#include "framework/app/Resources.h"
#include "framework/gl/Texture.h"
#include "framework/image/ImageSource.h"
#include "tests/support/GlTestContext.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

fw::gl::Texture::Format startupFormat()
{
    fw::gl::Texture::Format format;
    format.setWrap(GL_REPEAT, GL_REPEAT);
    format.setInternalFormat(GL_RGBA);
    return format;
}

GLint levelParameter(GLenum name)
{
    GLint value = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, name, &value);
    return value;
}

// The texture's texels as RGBA bytes, rows packed tight, first row first.
std::vector<std::uint8_t> readBack(const fw::gl::Texture& texture)
{
    std::vector<std::uint8_t> texels(std::size_t(texture.getWidth()) * std::size_t(texture.getHeight()) * 4);
    glBindTexture(GL_TEXTURE_2D, texture.getId());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return texels;
}

// The first texel that differs from the picture, as "x,y", or empty when none does. An RGB
// picture reads back with alpha 255.
std::string firstDifference(const fw::ImageSource& image, const std::vector<std::uint8_t>& texels)
{
    const int channels = image.hasAlpha() ? 4 : 3;
    for (int y = 0; y < image.getHeight(); ++y) {
        const std::uint8_t* row = image.getData() + std::size_t(y) * image.getRowBytes();
        for (int x = 0; x < image.getWidth(); ++x) {
            const std::uint8_t* source = row + std::size_t(x) * std::size_t(channels);
            const std::uint8_t* texel = &texels[(std::size_t(y) * std::size_t(image.getWidth()) + std::size_t(x)) * 4];
            const std::uint8_t alpha = channels == 4 ? source[3] : 255;
            if (texel[0] != source[0] || texel[1] != source[1] || texel[2] != source[2] || texel[3] != alpha)
                return std::to_string(x) + "," + std::to_string(y);
        }
    }
    return {};
}

TEST(TextureUpload, EveryImageUploadsWhole)
{
    tarnvale::test::GlTestContext gl;
    const auto format = startupFormat();
    for (const catalogue::Image& expected : catalogue::images()) {
        SCOPED_TRACE("IMAGE " + std::to_string(expected.id));
        const auto image = fw::loadImage(fw::app::loadResource(expected.id, "IMAGE"));
        const auto texture = fw::gl::Texture::create(*image, format);
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        glBindTexture(GL_TEXTURE_2D, texture->getId());
        EXPECT_EQ(levelParameter(GL_TEXTURE_WIDTH), expected.width);
        EXPECT_EQ(levelParameter(GL_TEXTURE_HEIGHT), expected.height);
        const GLint internal = levelParameter(GL_TEXTURE_INTERNAL_FORMAT);
        EXPECT_TRUE(internal == GL_RGBA || internal == GL_RGBA8) << "0x" << std::hex << internal;
        EXPECT_EQ(firstDifference(*image, readBack(*texture)), "") << "first texel that differs";
    }
}

} // namespace
