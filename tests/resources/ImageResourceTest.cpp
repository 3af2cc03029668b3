// Every image resource decodes through the framework's loader to the size and samples listed.
#include "tests/resources/Catalogue.h"

#include "framework/app/Resources.h"
#include "framework/image/ImageSource.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using catalogue::Container;
using catalogue::Samples;

Container containerOf(std::span<const std::uint8_t> bytes)
{
    static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= 8 && std::equal(std::begin(kPng), std::end(kPng), bytes.begin()))
        return Container::PNG;
    EXPECT_TRUE(bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        << "neither a PNG nor a JPEG signature";
    return Container::JPEG;
}

TEST(ImageResources, EachDecodesToItsListedSizeAndSamples)
{
    for (const catalogue::Image& expected : catalogue::images()) {
        SCOPED_TRACE("IMAGE " + std::to_string(expected.id));
        const auto source = fw::app::loadResource(expected.id, "IMAGE");
        EXPECT_EQ(containerOf(source->bytes()), expected.container);
        const auto image = fw::loadImage(source);
        EXPECT_EQ(image->getWidth(), expected.width);
        EXPECT_EQ(image->getHeight(), expected.height);
        const fw::ChannelOrder order =
            expected.samples == Samples::RGBA ? fw::ChannelOrder::RGBA : fw::ChannelOrder::RGB;
        EXPECT_EQ(image->getChannelOrder(), order);
    }
}

TEST(ImageResources, Image132IsImage145ByteForByte)
{
    const auto a = fw::app::loadResource(132, "IMAGE")->bytes();
    const auto b = fw::app::loadResource(145, "IMAGE")->bytes();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin()));
}

} // namespace
