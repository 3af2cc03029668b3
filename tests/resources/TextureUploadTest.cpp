// Every image resource uploaded with start-up's texture format, read back from OpenGL: the size,
// and every texel against the decoded picture, so that odd sizes (690 x 464, 933 x 651, 400 x 231)
// come out unskewed. Small pictures in each channel order, with rows whose byte length is not a
// multiple of four or that carry padding, go the same way.
#include "tests/resources/Catalogue.h"

#include "framework/app/Resources.h"
#include "framework/gl/Texture.h"
#include "framework/image/ImageSource.h"
#include "tests/support/GlTestContext.h"

#include <gtest/gtest.h>

#include <array>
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

// The texel that the pixel at (x, y) must give: RGBA, alpha 255 for a picture without alpha.
std::array<std::uint8_t, 4> expectedTexel(const fw::ImageSource& image, int x, int y)
{
    const std::uint8_t* pixel = image.getData() + std::size_t(y) * image.getRowBytes() +
                                std::size_t(x) * std::size_t(fw::bytesPerPixel(image.getChannelOrder()));
    const std::uint8_t alpha = image.hasAlpha() ? pixel[3] : 255;
    if (image.getChannelOrder() == fw::ChannelOrder::BGRX)
        return {pixel[2], pixel[1], pixel[0], alpha};
    return {pixel[0], pixel[1], pixel[2], alpha};
}

// The first texel that differs from the picture, as "x,y", or empty when none does.
std::string firstDifference(const fw::ImageSource& image, const std::vector<std::uint8_t>& texels)
{
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            const std::uint8_t* texel = &texels[(std::size_t(y) * std::size_t(image.getWidth()) + std::size_t(x)) * 4];
            const auto expected = expectedTexel(image, x, y);
            if (!std::equal(expected.begin(), expected.end(), texel))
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

struct SmallPicture {
    const char* name;
    fw::ChannelOrder order;
    int width, height;
    std::size_t rowBytes;
};

TEST(TextureUpload, SmallPicturesOfEachLayoutUploadUnskewed)
{
    tarnvale::test::GlTestContext gl;
    const SmallPicture cases[] = {
        {"RGB, 15-byte rows", fw::ChannelOrder::RGB, 5, 3, 15},
        {"RGB, 21-byte rows padded to 24", fw::ChannelOrder::RGB, 7, 4, 24},
        {"RGBA", fw::ChannelOrder::RGBA, 3, 5, 12},
        {"RGBX", fw::ChannelOrder::RGBX, 6, 3, 24},
        {"BGRX, rows padded", fw::ChannelOrder::BGRX, 3, 2, 16},
    };
    for (const SmallPicture& picture : cases) {
        SCOPED_TRACE(picture.name);
        std::vector<std::uint8_t> pixels(picture.rowBytes * std::size_t(picture.height));
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = std::uint8_t(i * 37 + 11);
        // The fourth byte of an X layout is opaque (cairo and the decoders write 0xFF there).
        if (picture.order == fw::ChannelOrder::RGBX || picture.order == fw::ChannelOrder::BGRX)
            for (std::size_t i = 3; i < pixels.size(); i += 4)
                pixels[i] = 255;
        const fw::ImageSource image(picture.width, picture.height, picture.order, picture.rowBytes,
                                    std::move(pixels));
        const auto texture = fw::gl::Texture::create(image, startupFormat());
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        EXPECT_EQ(firstDifference(image, readBack(*texture)), "") << "first texel that differs";
    }
}

} // namespace
