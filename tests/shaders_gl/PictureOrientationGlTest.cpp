// The effects that show a drawing or a picture whole keep it the right way round, on Mesa: drawn
// once with a marker picture on the unit the row shows it from (a white square near its top left)
// and once with the square near its bottom right, the first frame's extra light lies left of and
// above the second's. A plane whose x axis points the wrong way, or a sampling that flips rows,
// swaps them. Pictures are uploaded top row first, as the program uploads images and the SVG raster.

#include "tools/contact_sheet/rig/Picture.h"
#include "tools/contact_sheet/rig/SceneFrame.h"
#include "tools/contact_sheet/rig/SceneProgram.h"
#include "tools/contact_sheet/rig/SceneRows.h"
#include "tools/contact_sheet/rig/SceneTextures.h"
#include "tools/contact_sheet/rig/SvgRasters.h"
#include "tools/contact_sheet/rig/UnitBindings.h"

#include "framework/image/ImageSource.h"
#include "tests/support/GlTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 192, kHeight = 108;
constexpr int kFewLevels = 8;           // less extra light than this is rounding, not the marker
constexpr float kLeastSeparation = 0.1f;  // of the frame's width or height, between the squares

struct OrientationCase {
    int fragId;
    int unit;    // where the row on screen shows the picture
    float time;  // seconds into the effect, once the picture is fully shown
    const char* shows;
};

const OrientationCase kCases[] = {
    {71, 1, 3.0f, "the shuttle drawing on the hologram's tilted plane"},
    {72, 1, 4.0f, "the wireframe drawing, its depth slices locked"},
    {116, 1, 4.5f, "the drawing on the turning projection plane"},
    {103, 2, 6.0f, "the dithered ship picture of the home-computer demo"},
};

// Marker pictures: 256x144 (the raster's shape), top row first, repeat wraps.
constexpr int kMarkerWidth = 256, kMarkerHeight = 144, kSquareSide = kMarkerHeight / 5;

fw::gl::TextureRef upload(std::vector<std::uint8_t> rgb)
{
    const fw::ImageSource image(kMarkerWidth, kMarkerHeight, fw::ChannelOrder::RGB, std::size_t(kMarkerWidth * 3),
                                std::move(rgb));
    auto texture = fw::gl::Texture::create(image);
    texture->setWrapS(GL_REPEAT);
    texture->setWrapT(GL_REPEAT);
    return texture;
}

fw::gl::TextureRef blackPicture()
{
    return upload(std::vector<std::uint8_t>(std::size_t(kMarkerWidth * kMarkerHeight * 3), 0));
}

// Black with a white square centred at (x, y), in fractions of the picture from its top-left corner.
fw::gl::TextureRef markerPicture(float x, float y)
{
    std::vector<std::uint8_t> rgb(std::size_t(kMarkerWidth * kMarkerHeight * 3), 0);
    const int left = int(x * kMarkerWidth) - kSquareSide / 2, top = int(y * kMarkerHeight) - kSquareSide / 2;
    for (int row = top; row < top + kSquareSide; ++row)
        std::fill_n(rgb.begin() + (row * kMarkerWidth + left) * 3, kSquareSide * 3, std::uint8_t(255));
    return upload(std::move(rgb));
}

void PrintTo(const OrientationCase& c, std::ostream* out)
{
    *out << "FRAG " << c.fragId << ", unit " << c.unit << ", t = " << c.time << " s";
}

std::string caseName(const testing::TestParamInfo<OrientationCase>& info)
{
    char name[16];
    std::snprintf(name, sizeof name, "Frag%03d", info.param.fragId);
    return name;
}

class PictureOrientation : public testing::TestWithParam<OrientationCase> {
public:
    static void SetUpTestSuite() { context = std::make_unique<tarnvale::test::GlTestContext>(kWidth, kHeight); }
    static void TearDownTestSuite() { context.reset(); }

protected:
    // Fresh textures for each case, so that no case sees another's markers; units showing a
    // drawing that is not under test show black.
    void SetUp() override
    {
        textures = std::make_unique<scenes::SceneTextures>();
        for (const int svg : scenes::kSvgDocuments)
            textures->setSvgRaster(svg, blackPicture());
    }
    void TearDown() override { textures.reset(); }

    // Whatever the row has on the unit gives way to `picture`.
    void showOnUnit(const scenes::UnitSource& source, fw::gl::TextureRef picture)
    {
        if (source.kind == scenes::UnitSource::Kind::SvgRaster)
            textures->setSvgRaster(source.value, std::move(picture));
        else
            textures->setSlot(source.value, std::move(picture));
    }

    static std::unique_ptr<tarnvale::test::GlTestContext> context;
    std::unique_ptr<scenes::SceneTextures> textures;
};

std::unique_ptr<tarnvale::test::GlTestContext> PictureOrientation::context;

TEST_P(PictureOrientation, TopLeftOfThePictureShowsLeftOfAndAboveItsBottomRight)
{
    const OrientationCase& c = GetParam();
    const auto program = scenes::buildSceneProgram(c.fragId);
    ASSERT_FALSE(scenes::linkFailure(*program));
    const scenes::UnitBindings units = scenes::bindingsAtRow(scenes::sceneRow(c.fragId).row);
    const scenes::UnitSource source = units[std::size_t(c.unit)];
    ASSERT_NE(source.kind, scenes::UnitSource::Kind::Empty) << "the row binds nothing on unit " << c.unit;

    scenes::SceneFrame frame(kWidth, kHeight);
    showOnUnit(source, markerPicture(0.3f, 0.3f));
    frame.draw(*program, *textures, units, c.time);
    const scenes::Picture topLeftMarked = frame.read();
    showOnUnit(source, markerPicture(0.7f, 0.7f));
    frame.draw(*program, *textures, units, c.time);
    const scenes::Picture bottomRightMarked = frame.read();

    const auto topLeft = scenes::lighterCentre(topLeftMarked, bottomRightMarked, kFewLevels);
    const auto bottomRight = scenes::lighterCentre(bottomRightMarked, topLeftMarked, kFewLevels);
    ASSERT_TRUE(topLeft && bottomRight) << "FRAG " << c.fragId << " does not show " << c.shows << " at t = "
                                        << c.time << " s: the marker leaves no light";
    // Frame rows count from the bottom: above means a larger y.
    EXPECT_LT(topLeft->x, bottomRight->x - kLeastSeparation * kWidth)
        << "FRAG " << c.fragId << " shows " << c.shows << " mirrored left to right: the picture's left lands at x "
        << topLeft->x << ", its right at x " << bottomRight->x;
    EXPECT_GT(topLeft->y, bottomRight->y + kLeastSeparation * kHeight)
        << "FRAG " << c.fragId << " shows " << c.shows << " upside down: the picture's top lands at y "
        << topLeft->y << " from the bottom, its bottom at y " << bottomRight->y;
}

INSTANTIATE_TEST_SUITE_P(Effects, PictureOrientation, testing::ValuesIn(kCases), caseName);

} // namespace
