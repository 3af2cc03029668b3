// The program's three drawings have the make-up the reveal is paced for.

#include "framework/svg/Doc.h"
#include "framework/svg/Path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Returns the first file in SVG_RESOURCE_DIR whose name starts with prefix. The iterator's order
// is unspecified, so a prefix should match only one file. Throws when none matches.
fw::svg::DocRef load(const std::string& prefix)
{
    for (const auto& entry : fs::directory_iterator(SVG_RESOURCE_DIR))
        if (entry.path().filename().string().starts_with(prefix))
            return fw::svg::Doc::create(fw::loadFile(entry.path()), entry.path());
    throw std::runtime_error("no drawing " + prefix);
}

TEST(Drawings, LaunchPadIs361FilledPathsOnAPointSizedRoot)
{
    const auto doc = load("112-");
    EXPECT_EQ(doc->getWidth(), 700);
    EXPECT_EQ(doc->getHeight(), 393);
    // ASSERT on the count stops the test before the loop runs over a wrong number of children.
    ASSERT_EQ(doc->getChildren().size(), 361u);
    for (const auto& child : doc->getChildren()) {
        // The ASSERT ends the test at the first child that is not a path.
        ASSERT_NE(child->asPath(), nullptr);
        EXPECT_TRUE(child->getStyle().isFillSet());
        EXPECT_TRUE(child->getStyle().getStroke().isNone());
    }
}

TEST(Drawings, ShuttleIsOneScaledGroupOf76StrokedPaths)
{
    const auto doc = load("113-");
    // The root holds exactly one child, and the checks that follow need it to be a group.
    ASSERT_EQ(doc->getChildren().size(), 1u);
    const auto* group = doc->getChildren()[0]->asGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getTransform(), (fw::svg::Matrix{0.60827107, 0, 0, 0.60827107, 58.605206, -0.24011988}));
    ASSERT_EQ(group->getChildren().size(), 76u);
    for (const auto& child : group->getChildren()) {
        const auto& style = child->getStyle();
        EXPECT_TRUE(style.getFill().isNone());
        // All four channels are 255, so the expected stroke is opaque white in any channel order.
        EXPECT_EQ(style.getStroke(), fw::svg::Paint(fw::ColorA8u{255, 255, 255, 255}));
        EXPECT_FLOAT_EQ(style.getStrokeWidth(), 2.47915785f);
        EXPECT_EQ(style.getLineCap(), fw::svg::LineCap::Round);
    }
}

TEST(Drawings, WireframeIsOnePathOf1068Subpaths)
{
    const auto doc = load("114-");
    ASSERT_EQ(doc->getChildren().size(), 1u);
    const auto* path = doc->getChildren()[0]->asPath();
    ASSERT_NE(path, nullptr);
    // Counts the subpaths inside the single path element.
    EXPECT_EQ(path->getPathData().subpathCount(), 1068u);
    // Compared exactly: the fill is fully transparent, so only the 1-unit stroke is seen.
    EXPECT_EQ(path->getStyle().getFillOpacity(), 0.0f);
    EXPECT_EQ(path->getStyle().getStrokeWidth(), 1.0f);
}

} // namespace
