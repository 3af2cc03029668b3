// The rig's choices under the GL shader cases: the row that stands for an id and the seconds its
// moments span, what the units hold at a row (bindings persist, SVG rows put the raster on unit 1),
// and the picture measures, which must see a flat picture as flat and find where one picture is
// lighter than another.

#include "tools/contact_sheet/rig/Picture.h"
#include "tools/contact_sheet/rig/SceneRows.h"
#include "tools/contact_sheet/rig/UnitBindings.h"

#include "effects/Schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using scenes::UnitSource;
using Kind = scenes::UnitSource::Kind;

// One expected outcome of sceneRow for an id: the schedule row it picks and the seconds that row
// spans.
struct RowCase {
    int fragId;
    int row;
    float span;
};

// Each case pins both the row and its span. FRAG 78 shows that an id no row requests gets row 0
// and kUnscheduledSpan.
TEST(SceneRow, IsTheFirstRequestWithTheLongestRowForAZeroDurationOne)
{
    const RowCase cases[] = {
        {69, 1, 20.0f},                        // the first row
        {77, 7, 6.5f},                         // requested three times: its first row
        {81, 27, 13.0f},                       // row 27 lasts 0 s; row 28 is the id's longest
        {117, 52, 140.0f},                     // the closing scene
        {78, 0, scenes::kUnscheduledSpan},     // never requested
    };
    for (const RowCase& c : cases) {
        const scenes::SceneRow row = scenes::sceneRow(c.fragId);
        EXPECT_EQ(row.row, c.row) << "FRAG " << c.fragId;
        EXPECT_FLOAT_EQ(row.span, c.span) << "FRAG " << c.fragId;
    }
}

// Checks both directions. Only the six listed ids fall back to row 0, and every id the schedule
// requests is in kSceneIds.
TEST(SceneRow, TheIdsNoRowRequestsAreTheSixUnscheduledOnes)
{
    std::set<int> unscheduled;
    for (const int id : scenes::kSceneIds)
        if (scenes::sceneRow(id).row == 0)
            unscheduled.insert(id);
    // Comparing whole sets catches an extra id as well as a missing one, whatever the order.
    EXPECT_EQ(unscheduled, (std::set<int>{78, 79, 82, 88, 101, 111}));
    for (const ScheduleRow& row : kSchedule)
        EXPECT_NE(std::find(scenes::kSceneIds.begin(), scenes::kSceneIds.end(), row.fragId), scenes::kSceneIds.end())
            << "the schedule requests FRAG " << row.fragId << ", which the scene table lacks";
}

// One expected unit source at a row. `why` is printed on failure to say which channel set is meant
// to cause it.
struct UnitCase {
    int row;
    int unit;
    UnitSource expected;
    const char* why;
};

// Cases are in row order so that carried bindings can be seen. Row 4 unit 4 still holds the slot 4
// that row 3 bound, and row 14 unit 1 shows a slot replacing a raster.
TEST(BindingsAtRow, FollowTheChannelSetsAndKeepWhatEarlierRowsBound)
{
    const UnitCase cases[] = {
        {0, 0, {Kind::Slot, 0}, "unit 0 always holds slot 0"},
        {0, 1, {Kind::Slot, 1}, "set 0 binds slot 1 on unit 1"},
        {0, 7, {Kind::Slot, 7}, "set 0 binds slot 7 on unit 7"},
        {1, 1, {Kind::Slot, 6}, "set 26 binds slot 6 on unit 1"},
        {1, 2, {Kind::Slot, 2}, "set 26 leaves unit 2 with set 0's slot 2"},
        {3, 1, {Kind::SvgRaster, 113}, "set 41 shows SVG 113's raster"},
        {3, 2, {Kind::Slot, 20}, "set 41 binds slot 20 on unit 2"},
        {4, 1, {Kind::SvgRaster, 113}, "set 3 leaves the raster of row 3 on unit 1"},
        {4, 3, {Kind::Slot, 19}, "set 3 binds slot 19 on unit 3"},
        {4, 4, {Kind::Slot, 4}, "set 3 leaves row 3's slot 4 on unit 4"},
        {5, 1, {Kind::SvgRaster, 114}, "set 42 loads SVG 114"},
        {14, 1, {Kind::Slot, 28}, "set 20 binds slot 28 over the raster"},
        {26, 1, {Kind::SvgRaster, 114}, "set 46 keeps the document loaded last"},
        {52, 1, {Kind::SvgRaster, 114}, "set 43 keeps the document loaded last"},
    };
    // bindingsAtRow runs a second time only to describe the value actually found in the failure
    // message.
    for (const UnitCase& c : cases)
        EXPECT_EQ(scenes::bindingsAtRow(c.row)[std::size_t(c.unit)], c.expected)
            << "row " << c.row << " unit " << c.unit << ": " << c.why << "; got "
            << scenes::describe(scenes::bindingsAtRow(c.row)[std::size_t(c.unit)]);
}

// Both sides of the range are checked, one below row 0 and one past kScheduledRows.
TEST(BindingsAtRow, RefusesRowsOutsideTheSchedule)
{
    EXPECT_THROW(scenes::bindingsAtRow(-1), std::out_of_range);
    EXPECT_THROW(scenes::bindingsAtRow(kScheduledRows + 1), std::out_of_range);
}

// A 2x2 picture, all (10, 20, 30, 255) but the given bytes.
scenes::Picture flat(std::vector<std::pair<std::size_t, std::uint8_t>> changes = {})
{
    // Starts with no bytes and appends four RGBA pixels, 16 bytes in all. A change index is a byte
    // index: 3 is pixel 0's alpha, and 14 = 3 * 4 + 2 is pixel 3's blue.
    scenes::Picture picture{2, 2, {}};
    for (int i = 0; i < 4; ++i)
        picture.rgba.insert(picture.rgba.end(), {10, 20, 30, 255});
    for (const auto& [index, value] : changes)
        picture.rgba[index] = value;
    return picture;
}

// Spread is the widest range of any colour channel. In the last case green runs from 20 to 255
// (235) and red from 0 to 10, so the spread is 235. The alpha-only case gives 0 for both measures,
// so alpha is skipped.
TEST(PictureMeasures, SeeFlatPicturesAsFlatAndIgnoreAlpha)
{
    struct Case {
        scenes::Picture picture;
        int spread;
        int differenceFromFlat;
        const char* what;
    };
    const Case cases[] = {
        {flat(), 0, 0, "all one colour"},
        {flat({{3, 0}, {7, 90}}), 0, 0, "only alpha differs"},
        {flat({{14, 39}}), 9, 9, "one pixel bluer by 9"},
        {flat({{0, 0}, {5, 255}}), 235, 235, "red down by 10 in one pixel, green up by 235 in another"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.picture.spread(), c.spread) << c.what;
        EXPECT_EQ(scenes::largestDifference(flat(), c.picture), c.differenceFromFlat) << c.what;
    }
    // A 2x2 against a 1x1 picture: the measures refuse pictures of different sizes.
    EXPECT_THROW(scenes::largestDifference(flat(), scenes::Picture{1, 1, {0, 0, 0, 0}}), std::invalid_argument);
}

// A 4x2 picture, all (40, 40, 40, 255) but the given pixels (x, y from the bottom row, RGBA).
using PixelChange = std::pair<std::pair<int, int>, std::array<std::uint8_t, 4>>;
// Pixel (x, y) starts at byte (y * 4 + x) * 4, with y counting from the bottom row. For example
// (3, 0) starts at byte 12.
scenes::Picture grey(std::vector<PixelChange> changes = {})
{
    scenes::Picture picture{4, 2, {}};
    for (int i = 0; i < 8; ++i)
        picture.rgba.insert(picture.rgba.end(), {40, 40, 40, 255});
    for (const auto& [at, rgba] : changes)
        std::copy(rgba.begin(), rgba.end(), picture.rgba.begin() + (at.second * 4 + at.first) * 4);
    return picture;
}

// Each counted pixel weighs by how much lighter it is, placed at its centre (x + 0.5, y + 0.5). So
// 90 at x 0.5 and 30 at x 3.5 give (45 + 105) / 120 = 1.25. A pixel exactly 8 lighter (48 against
// 40) is left out.
TEST(PictureMeasures, LighterCentreWeighsOnlyWhatIsLighterByMoreThanTheThreshold)
{
    struct Case {
        scenes::Picture lighter;
        std::optional<scenes::PixelPoint> centre;
        const char* what;
    };
    constexpr int kThreshold = 8;
    const Case cases[] = {
        {grey(), std::nullopt, "the same picture"},
        {grey({{{3, 0}, {140, 40, 40, 255}}}), scenes::PixelPoint{3.5f, 0.5f}, "one pixel, bottom right"},
        {grey({{{0, 1}, {40, 140, 40, 255}}, {{2, 1}, {40, 40, 140, 255}}}), scenes::PixelPoint{1.5f, 1.5f},
         "two equal pixels in the top row"},
        {grey({{{0, 0}, {130, 40, 40, 255}}, {{3, 0}, {70, 40, 40, 255}}}), scenes::PixelPoint{1.25f, 0.5f},
         "90 levels at x 0.5 and 30 at x 3.5 weigh 3 to 1"},
        {grey({{{1, 1}, {40, 40, 140, 255}}, {{3, 0}, {0, 0, 0, 255}}}), scenes::PixelPoint{1.5f, 1.5f},
         "a darker pixel does not count"},
        {grey({{{2, 0}, {48, 48, 48, 255}}}), std::nullopt, "lighter by the threshold only"},
        {grey({{{2, 0}, {40, 40, 40, 0}}, {{1, 1}, {40, 40, 40, 0}}}), std::nullopt, "only alpha differs"},
    };
    for (const Case& c : cases) {
        const auto centre = scenes::lighterCentre(c.lighter, grey(), kThreshold);
        // Stops the case when only one side has a centre, before `c.centre->` is read.
        ASSERT_EQ(centre.has_value(), c.centre.has_value()) << c.what;
        if (centre) {
            EXPECT_FLOAT_EQ(centre->x, c.centre->x) << c.what;
            EXPECT_FLOAT_EQ(centre->y, c.centre->y) << c.what;
        }
    }
    // grey() is 4x2 and flat() is 2x2, so the sizes differ.
    EXPECT_THROW(scenes::lighterCentre(grey(), flat(), kThreshold), std::invalid_argument);
}

} // namespace
