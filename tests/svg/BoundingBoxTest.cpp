// Bounding boxes: tight around curves, before the node's own transform, and groups as the
// union of their children with a positive area.

#include "SvgTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The box is x1, y1, x2, y2 in the measured node's own coordinates. The name labels failures.
struct BoxCase {
    const char* name;
    const char* body;  // the node with id "n" is measured
    fw::Rectf box;
};

// Worked examples: the cubic with both controls at y = -10 reaches only y = -7.5, at t = 0.5.
// rotate(90) maps (x, y) to (-y, x), so the 10 by 5 rectangle covers x -5..0 and y 0..10. scale(2)
// takes 1..10 to 2..20. Zero-area children, and moves with no drawing after them, add nothing.
const BoxCase kBoxes[] = {
    {"Polygon", R"~(<path id="n" d="M10 20L30 25L15 40Z"/>)~", {10, 20, 30, 40}},
    {"CubicExtremaNotControlPoints", R"~(<path id="n" d="M0 0C0 -10 10 -10 10 0"/>)~", {0, -7.5f, 10, 0}},
    {"CubicExtremaInX", R"~(<path id="n" d="M0 0C-10 5 -10 5 0 10"/>)~", {-7.5f, 0, 0, 10}},
    {"CircleFromArcs", R"~(<path id="n" d="M-10 0A10 10 0 0 1 10 0A10 10 0 0 1 -10 0"/>)~", {-10, -10, 10, 10}},
    {"LoneMoveAddsNothing", R"~(<path id="n" d="M100 100M0 0L10 10M-50 -50"/>)~", {0, 0, 10, 10}},
    {"HorizontalLineHasZeroHeight", R"~(<path id="n" d="M5 7H20"/>)~", {5, 7, 20, 7}},
    {"EmptyPath", R"~(<path id="n"/>)~", {0, 0, 0, 0}},
    {"OwnTransformNotApplied", R"~(<path id="n" transform="translate(100 0) scale(3)" d="M0 0H10V10H0Z"/>)~",
     {0, 0, 10, 10}},
    {"GroupMapsChildThroughItsTransform",
     R"~(<g id="n"><path transform="translate(100 50)" d="M0 0H10V10H0Z"/></g>)~", {100, 50, 110, 60}},
    {"GroupOwnTransformNotApplied", R"~(<g id="n" transform="scale(5)"><path d="M0 0H10V10H0Z"/></g>)~",
     {0, 0, 10, 10}},
    {"GroupOfScaledGroup", R"~(<g id="n"><g transform="scale(2)"><path d="M1 1H10V10H1Z"/></g></g>)~",
     {2, 2, 20, 20}},
    {"RotatedChildCorners", R"~(<g id="n"><path transform="rotate(90)" d="M0 0H10V5H0Z"/></g>)~", {-5, 0, 0, 10}},
    {"GroupIgnoresZeroAreaChildren",
     R"~(<g id="n"><path d="M-500 0H500"/><path d="M3 4H5V9H3Z"/><path d="M0 -300V300"/><g/></g>)~", {3, 4, 5, 9}},
    {"GroupOfOnlyLinesIsEmpty", R"~(<g id="n"><path d="M0 0H10"/><path d="M0 0V10"/></g>)~", {0, 0, 0, 0}},
    {"EmptyGroup", R"~(<g id="n"/>)~", {0, 0, 0, 0}},
};

TEST(BoundingBoxes, AreTightAndInOwnCoordinates)
{
    // Every case is checked in one test, so each failure message carries the case name.
    for (const BoxCase& c : kBoxes) {
        const auto doc = svgtest::parse(std::string("<svg>") + c.body + "</svg>");
        const auto* node = svgtest::findById(*doc, "n");
        // ASSERT ends the whole test at the first case whose node is missing.
        ASSERT_NE(node, nullptr) << c.name;
        const fw::Rectf box = node->getBoundingBox();
        // The tolerance allows for float rounding in computed curve extrema.
        EXPECT_NEAR(box.x1, c.box.x1, 1e-4) << c.name;
        EXPECT_NEAR(box.y1, c.box.y1, 1e-4) << c.name;
        EXPECT_NEAR(box.x2, c.box.x2, 1e-4) << c.name;
        EXPECT_NEAR(box.y2, c.box.y2, 1e-4) << c.name;
    }
}

TEST(BoundingBoxes, DocumentIsTheUnionOfItsChildren)
{
    const auto doc = svgtest::parse(R"~(<svg width="100" height="100">
        <path d="M10 10H20V20H10Z"/><g transform="translate(50 0)"><path d="M0 30H5V40H0Z"/></g></svg>)~");
    // The first path covers 10..20 by 10..20. The translated square covers 50..55 by 30..40. Their
    // union is 10, 10, 55, 40.
    EXPECT_EQ(doc->getBoundingBox(), (fw::Rectf{10, 10, 55, 40}));
}

} // namespace
