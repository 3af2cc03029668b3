// The resources embedded in the program, looked up by type and id as the program does.
#include "tests/resources/Catalogue.h"

#include "framework/app/Resources.h"
#include "framework/svg/Doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

bool present(int id, const std::string& type)
{
    // True only when the resource loads and is non-empty. A ResourceLoadExc counts as absent, and
    // any other exception propagates to the test.
    try {
        return fw::app::loadResource(id, type)->size() > 0;
    } catch (const fw::app::ResourceLoadExc&) {
        return false;
    }
}

std::string loadFailure(int id, const std::string& type)
{
    try {
        fw::app::loadResource(id, type);
    } catch (const fw::app::ResourceLoadExc& error) {
        return error.what();
    }
    // Reached only when the load did not throw, so the case's expected error text cannot match.
    return "(found)";
}

TEST(Catalogue, EachTypeHoldsExactlyItsListedIds)
{
    std::set<int> images;
    for (const auto& image : catalogue::images())
        images.insert(image.id);
    const std::vector<int> fragList = catalogue::fragIds();
    const std::set<int> frags(fragList.begin(), fragList.end());
    const std::set<int> svgs(std::begin(catalogue::kSvgIds), std::end(catalogue::kSvgIds));
    // These counts guard the catalogue itself before the sweep relies on it.
    ASSERT_EQ(frags.size(), 51u);
    ASSERT_EQ(catalogue::sceneFragIds().size(), 48u);
    ASSERT_EQ(images.size(), 41u);

    const struct {
        const char* type;
        const std::set<int>& ids;
    } types[] = {{"FRAG", frags}, {"IMAGE", images}, {"SVG", svgs}};
    // Every id from 0 to 255 is probed under each type, so a type must hold exactly its listed ids
    // within that range. Ids outside it are not checked.
    for (const auto& t : types)
        for (int id = 0; id < 256; ++id)
            EXPECT_EQ(present(id, t.type), t.ids.count(id) == 1) << t.type << " " << id;
}

TEST(Catalogue, AnAbsentResourceRaisesWithItsIdAndType)
{
    const struct {
        int id;
        const char* type;
        const char* text;
    } cases[] = {
        {67, "FRAG", "Failed to load resource: #67 type: FRAG"},
        {68, "FRAG", "Failed to load resource: #68 type: FRAG"},
        {95, "FRAG", "Failed to load resource: #95 type: FRAG"},
        {107, "FRAG", "Failed to load resource: #107 type: FRAG"},
        {143, "IMAGE", "Failed to load resource: #143 type: IMAGE"},
        // an id that exists, asked for under another type
        {64, "IMAGE", "Failed to load resource: #64 type: IMAGE"},
        {128, "FRAG", "Failed to load resource: #128 type: FRAG"},
        {112, "FRAG", "Failed to load resource: #112 type: FRAG"},
        {69, "SVG", "Failed to load resource: #69 type: SVG"},
        {-1, "FRAG", "Failed to load resource: #-1 type: FRAG"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loadFailure(c.id, c.type), c.text);
}

TEST(Catalogue, EveryShaderTextIsAsciiWithoutAZeroByte)
{
    for (int id : catalogue::fragIds()) {
        const auto bytes = fw::app::loadResource(id, "FRAG")->bytes();
        // Fails on the first zero byte or byte above 0x7F, and reports that byte's offset within
        // the resource.
        const auto bad = std::find_if(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0 || b > 0x7F; });
        EXPECT_EQ(bad, bytes.end()) << "FRAG " << id << " byte " << (bad - bytes.begin());
    }
}

TEST(Catalogue, EveryDocumentParsesWithItsRootSize)
{
    const struct {
        int id;
        float width, height;
    } cases[] = {{112, 700, 393}, {113, 1920, 1400}, {114, 1920, 1080}};
    for (const auto& c : cases) {
        SCOPED_TRACE("SVG " + std::to_string(c.id));
        // Exact float comparison of the root width and height parsed from each document.
        const auto doc = fw::svg::Doc::create(fw::app::loadResource(c.id, "SVG"), {});
        ASSERT_TRUE(doc);
        EXPECT_EQ(doc->getWidth(), c.width);
        EXPECT_EQ(doc->getHeight(), c.height);
    }
}

} // namespace
