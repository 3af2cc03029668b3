// Checks every generated image against the table of what the program expects of it.

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "ExpectedImages.h"
#include "ImageProbe.h"

namespace imageprobe {
namespace {

// The macro names the directory that holds the files named by fileName.
const std::filesystem::path kImageDir = TARNVALE_IMAGE_DIR;

// A flat or nearly flat picture means its painter drew nothing.
constexpr double kMinimumSpread = 6.0;

// Only an entry keyed exactly "Comment" with non-empty text counts. png.texts holds the text
// chunks from both before and after the image data.
bool hasComment(const PngFile& png) {
    return std::any_of(png.texts.begin(), png.texts.end(),
                       [](const auto& t) { return t.first == "Comment" && !t.second.empty(); });
}

class ImageFile : public testing::TestWithParam<ExpectedImage> {};

// PNG and JPEG rows take separate branches. The signature ASSERT stops a case before decoding a
// file of the wrong format, since the decoders throw on data they reject.
TEST_P(ImageFile, MatchesItsEntry) {
    const ExpectedImage& expected = GetParam();
    const std::vector<std::uint8_t> bytes = readFile(kImageDir / fileName(expected));
    if (isPng(expected.kind)) {
        ASSERT_TRUE(hasPngSignature(bytes));
        const PngFile png = decodePng(bytes);
        EXPECT_EQ(png.image.width, expected.width);
        EXPECT_EQ(png.image.height, expected.height);
        EXPECT_EQ(png.bitDepth, 8);
        EXPECT_EQ(png.colorType, expected.kind == Kind::PngRgba ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB);
        EXPECT_EQ(png.interlace, PNG_INTERLACE_NONE);
        EXPECT_FALSE(png.hasTimeChunk) << "a time chunk would make every run's bytes differ";
        EXPECT_EQ(hasComment(png), expected.metadata);
        // decodePng leaves samples empty for a 16-bit or interlaced file, so sampleSpread gives 0
        // and this check fails along with the header checks.
        EXPECT_GT(sampleSpread(png.image), kMinimumSpread);
    } else {
        ASSERT_TRUE(hasJpegSignature(bytes));
        const JpegFile jpeg = decodeJpeg(bytes);
        EXPECT_EQ(jpeg.image.width, expected.width);
        EXPECT_EQ(jpeg.image.height, expected.height);
        EXPECT_EQ(jpeg.components, 3);
        EXPECT_EQ(jpeg.precision, 8);
        EXPECT_TRUE(jpeg.ycbcr);
        EXPECT_EQ(jpeg.progressive, expected.kind == Kind::JpegProgressive);
        // frameMarker comes from a byte walk separate from libjpeg's progressive_mode flag, so
        // this check requires the two to agree.
        EXPECT_EQ(jpeg.frameMarker, expected.kind == Kind::JpegProgressive ? 0xc2 : 0xc0) << "SOF2 progressive, SOF0 baseline";
        // For JPEG, metadata means at least one COM marker.
        EXPECT_EQ(!jpeg.comments.empty(), expected.metadata);
        EXPECT_GT(sampleSpread(jpeg.image), kMinimumSpread);
    }
}

// Each case is named IMAGE_<id>, with an underscore where the file names have a hyphen, because
// gtest test names allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllIds, ImageFile, testing::ValuesIn(kExpectedImages),
                         [](const testing::TestParamInfo<ExpectedImage>& info) { return "IMAGE_" + std::to_string(info.param.id); });

TEST(ImageFiles, OnlyTheEarthMapsShareTheirBytes) {
    // The map is keyed by whole file contents, so each key gathers the ids of byte-identical
    // files, in table order.
    std::map<std::vector<std::uint8_t>, std::vector<int>> idsByContent;
    for (const ExpectedImage& e : kExpectedImages) idsByContent[readFile(kImageDir / fileName(e))].push_back(e.id);
    for (const auto& [content, ids] : idsByContent) {
        // The vector comparison is order-sensitive. It holds only while 132 comes before 145 in
        // kExpectedImages.
        const bool earthMaps = ids == std::vector<int>{132, 145};
        EXPECT_TRUE(ids.size() == 1 || earthMaps) << "ids " << ids.front() << " and " << ids.back() << " are the same file";
    }
    // The loop alone would pass if the two earth maps differed, so their equality is required here
    // as well.
    EXPECT_EQ(readFile(kImageDir / "IMAGE-132.jpg"), readFile(kImageDir / "IMAGE-145.jpg"));
}

// The noise tiles are sampled with wrapping: their last column must run on into the first, and
// their last row into the first, as smoothly as neighbours inside the picture do.
TEST(ImageFiles, NoiseTilesWrapWithoutASeam) {
    // Both noise tiles are PNGs. Each is checked across columns (true) and across rows (false). A
    // ratio under 1.8 means the wrap-around difference is less than 1.8 times the average
    // difference between neighbours inside the picture.
    for (const char* name : {"IMAGE-128.png", "IMAGE-144.png"}) {
        SCOPED_TRACE(name);
        const PngFile png = decodePng(readFile(kImageDir / name));
        EXPECT_LT(seamRatio(png.image, true), 1.8);
        EXPECT_LT(seamRatio(png.image, false), 1.8);
    }
}

}  // namespace
}  // namespace imageprobe
