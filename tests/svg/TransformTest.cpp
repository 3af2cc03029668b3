// The transform attribute and the matrices it gives.

#include "framework/svg/ParseException.h"
#include "framework/svg/TransformParser.h"

#include <gtest/gtest.h>

#include <string>

using fw::svg::Matrix;
using fw::svg::parseTransform;

namespace {

struct TransformCase {
    const char* text;
    // The six numbers map (x, y) to (a x + c y + e, b x + d y + f). For rotate(90), the point (1,
    // 0) goes to (0, 1).
    Matrix expected;
};

// In "scale(2),translate(10 20)" the translation is scaled too, giving e = 2 × 10 = 20 and f = 2 ×
// 20 = 40.
const TransformCase kTransforms[] = {
    {"", {}},
    {"matrix(0.60827107,0,0,0.60827107,58.605206,-0.24011988)", {0.60827107, 0, 0, 0.60827107, 58.605206, -0.24011988}},
    {"matrix(1 2 3 4 5 6)", {1, 2, 3, 4, 5, 6}},
    {"translate(10)", {1, 0, 0, 1, 10, 0}},
    {"translate(10,-5)", {1, 0, 0, 1, 10, -5}},
    {"scale(2)", {2, 0, 0, 2, 0, 0}},
    {"scale(2 3)", {2, 0, 0, 3, 0, 0}},
    {"rotate(90)", {0, 1, -1, 0, 0, 0}},
    // About (10, 0): the origin goes to (10, -10).
    {"rotate(90 10 0)", {0, 1, -1, 0, 10, -10}},
    {"skewX(45)", {1, 0, 1, 1, 0, 0}},
    {"skewY(45)", {1, 1, 0, 1, 0, 0}},
    // A list applies right to left: scale first, then translate.
    {"translate(10 20) scale(2)", {2, 0, 0, 2, 10, 20}},
    {"scale(2),translate(10 20)", {2, 0, 0, 2, 20, 40}},
    {" translate( 1e1 , .5 )  ", {1, 0, 0, 1, 10, 0.5}},
};

TEST(Transforms, ListsGiveTheirProduct)
{
    for (const TransformCase& c : kTransforms) {
        const Matrix m = parseTransform(c.text);
        const double got[] = {m.a, m.b, m.c, m.d, m.e, m.f};
        const double want[] = {c.expected.a, c.expected.b, c.expected.c, c.expected.d, c.expected.e, c.expected.f};
        // The tolerance absorbs rounding, such as cos 90° not coming out as exactly 0.
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(got[i], want[i], 1e-9) << c.text << " component " << i;
    }
}

TEST(Transforms, MalformedListsAreErrors)
{
    // Each text is malformed in its own way: matrix with 3 numbers, rotate with 2, no parentheses,
    // an unknown name, a missing ')', and a non-number.
    for (const char* text : {"matrix(1 2 3)", "rotate(1 2)", "translate 10", "spin(3)", "scale(2", "translate(1 x)"}) {
        EXPECT_THROW(parseTransform(text), fw::svg::ParseException) << text;
    }
}

TEST(Transforms, ProductAppliesRightOperandFirst)
{
    // (1, 1) is scaled to (2, 2), then moved to (7, 2). Translating first would give (12, 2).
    const Matrix m = Matrix::translate(5, 0) * Matrix::scale(2, 2);
    const auto p = m.apply({1, 1});
    EXPECT_DOUBLE_EQ(p.x, 7);
    EXPECT_DOUBLE_EQ(p.y, 2);
}

} // namespace
