// The path-data grammar, checked through the normalised segments it gives.

#include "framework/svg/ParseException.h"
#include "framework/svg/PathParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

using fw::svg::parsePathData;

namespace {

// segments is the exact toString() text expected after normalisation.
struct GrammarCase {
    const char* name;
    const char* d;
    const char* segments;  // PathData::toString(), numbers to 1/1000
};

// Quarter circles of radius 10 about the origin use the control distance 10 * 4/3 tan(22.5°).
const GrammarCase kGrammar[] = {
    {"AbsoluteLine", "M10 20 L30 40", "M 10 20 L 30 40"},
    {"Empty", "", ""},
    {"RelativeAfterAbsolute", "M10 20 l5 5 l-5 5", "M 10 20 L 15 25 L 10 30"},
    {"RepeatedPairsAfterMoveAreLines", "M0 0 10 0 10 10", "M 0 0 L 10 0 L 10 10"},
    {"RepeatedPairsAfterRelativeMoveAreRelativeLines", "m5 5 10 0 0 10", "M 5 5 L 15 5 L 15 15"},
    {"RepeatedLine", "M0 0L1 1 2 2", "M 0 0 L 1 1 L 2 2"},
    {"CommasAndBlanks", "M 1 , 2 L3,4\n\t5\r\n,6", "M 1 2 L 3 4 L 5 6"},
    {"CommaInsideEveryPair", "M1,2,3,4", "M 1 2 L 3 4"},
    {"ExplicitPlusSigns", "M+1+2", "M 1 2"},
    {"Exponents", "M1e1 2E-1L1.5e+1-2.5e0", "M 10 0.2 L 15 -2.5"},
    {"ExponentThenNegativeWithoutSeparator", "M1e-3-2.5", "M 0.001 -2.5"},
    {"NegativesWithoutSeparator", "M10-20L-5-5", "M 10 -20 L -5 -5"},
    {"DecimalPointStartsNextNumber", "M.5.5L1.5.25", "M 0.5 0.5 L 1.5 0.25"},
    {"HorizontalAndVertical", "M1 2H10V20h-5v-3", "M 1 2 L 10 2 L 10 20 L 5 20 L 5 17"},
    {"RepeatedHorizontal", "M0 0H1 2 3", "M 0 0 L 1 0 L 2 0 L 3 0"},
    {"AbsoluteCubic", "M0 0C1 2 3 4 5 6", "M 0 0 C 1 2 3 4 5 6"},
    {"RelativeCubicRepeatedFromEachNewPen", "M10 10c1 1 2 2 3 3 1 1 2 2 3 3",
     "M 10 10 C 11 11 12 12 13 13 C 14 14 15 15 16 16"},
    {"SmoothCubicReflectsPreviousControl", "M0 0C0 10 10 10 10 0S20 -10 20 0",
     "M 0 0 C 0 10 10 10 10 0 C 10 -10 20 -10 20 0"},
    {"RelativeSmoothCubic", "M0 0C0 10 10 10 10 0s10 -10 10 0", "M 0 0 C 0 10 10 10 10 0 C 10 -10 20 -10 20 0"},
    {"SmoothCubicWithoutCurveBeforeStartsAtPen", "M0 0S10 10 20 0", "M 0 0 C 0 0 10 10 20 0"},
    {"SmoothCubicAfterQuadraticDoesNotReflect", "M0 0Q30 30 60 0S90 30 120 0",
     "M 0 0 C 20 20 40 20 60 0 C 60 0 90 30 120 0"},
    {"QuadraticAsCubic", "M0 0Q30 30 60 0", "M 0 0 C 20 20 40 20 60 0"},
    {"SmoothQuadraticReflectsPreviousControl", "M0 0Q30 30 60 0T120 0",
     "M 0 0 C 20 20 40 20 60 0 C 80 -20 100 -20 120 0"},
    {"RelativeSmoothQuadratic", "M0 0q30 30 60 0t60 0", "M 0 0 C 20 20 40 20 60 0 C 80 -20 100 -20 120 0"},
    {"SmoothQuadraticAfterLineUsesPen", "M0 0L60 0T120 0", "M 0 0 L 60 0 C 60 0 80 0 120 0"},
    {"CloseThenRelativeMoveFromSubpathStart", "M10 10L20 10L20 20Zm5 5l1 0",
     "M 10 10 L 20 10 L 20 20 Z M 15 15 L 16 15"},
    {"CloseThenRelativeLineFromSubpathStart", "M10 10L20 20zl5 0", "M 10 10 L 20 20 Z L 15 10"},
    {"QuarterArcClockwiseOnScreen", "M10 0A10 10 0 0 1 0 10", "M 10 0 C 10 5.523 5.523 10 0 10"},
    {"RelativeArcWithPackedFlags", "M10 0a10 10 0 01-10 10", "M 10 0 C 10 5.523 5.523 10 0 10"},
    {"LargeArcTheOtherWayInThreeQuarters", "M10 0A10 10 0 1 0 0 10",
     "M 10 0 C 10 -5.523 5.523 -10 0 -10 C -5.523 -10 -10 -5.523 -10 0 C -10 5.523 -5.523 10 0 10"},
    {"ArcFlagsPackedWithCoordinates", "M10 0A10 10 0 100 10",
     "M 10 0 C 10 -5.523 5.523 -10 0 -10 C -5.523 -10 -10 -5.523 -10 0 C -10 5.523 -5.523 10 0 10"},
    {"ArcRadiiTooSmallAreScaledUp", "M0 0A1 1 0 0 1 20 0",
     "M 0 0 C 0 -5.523 4.477 -10 10 -10 C 15.523 -10 20 -5.523 20 0"},
    {"ArcWithZeroRadiusIsALine", "M0 0A0 5 0 0 1 10 10", "M 0 0 L 10 10"},
    {"ArcToItsOwnStartIsNothing", "M5 5A5 5 0 0 1 5 5", "M 5 5"},
    {"ArcRotatedQuarterTurnSwapsRadii", "M0 0A20 10 90 0 1 10 20", "M 0 0 C 5.523 0 10 8.954 10 20"},
};

// Parameterised over kGrammar, so each case runs and reports as its own test.
class PathGrammar : public testing::TestWithParam<GrammarCase> {};

TEST_P(PathGrammar, GivesSegments)
{
    // Normalisation makes every coordinate absolute, turns H and V into L, and turns Q, T, S and
    // arcs into C. Example: Q30 30 60 0 from (0, 0) becomes controls at 2/3 of the way toward (30,
    // 30) from each end, (20, 20) and (40, 20).
    EXPECT_EQ(parsePathData(GetParam().d).toString(), GetParam().segments) << GetParam().d;
}

// The case name becomes the test name, so names must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PathGrammar, testing::ValuesIn(kGrammar),
                         [](const auto& info) { return std::string(info.param.name); });

// message only needs to appear somewhere in what().
struct ErrorCase {
    const char* d;
    const char* message;  // part of what()
};

// Offsets count from 0 in d. In "M 1 2 X 3" the X is at index 6. In "M 1" offset 3 is the end of
// the text, where the second number is missing. A flag of 2 is neither 0 nor 1.
const ErrorCase kErrors[] = {
    {"L 1 2", "expected a move command at offset 0"},
    {"M 1", "expected a number at offset 3"},
    {"M 1 2 L", "expected a number at offset 7"},
    {"M 1 2 X 3", "expected a path command at offset 6"},
    {"M 1 2 Z 3 4", "expected a command letter at offset 8"},
    {"M0 0A1 1 0 2 0 5 5", "expected an arc flag"},
    {"M 1 2 L 3 #", "expected a number"},
};

TEST(PathGrammarErrors, NameWhatAndWhere)
{
    for (const ErrorCase& c : kErrors) {
        try {
            // Reaching the next line means nothing was thrown. Any exception other than
            // ParseException escapes the loop and fails the test.
            parsePathData(c.d);
            ADD_FAILURE() << "no error for " << c.d;
        } catch (const fw::svg::ParseException& e) {
            // Both d and the full message are printed, so a wrong offset is visible.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.d << ": " << e.what();
        }
    }
}

TEST(PathArcs, RotatedEllipseEndsOnTargetAndStaysOnTheEllipse)
{
    // An ellipse of radii 30 and 10 rotated by 30 degrees, from one end of its long axis to the
    // other along either side.
    const double angle = 30 * std::numbers::pi / 180;
    // (ex, ey) is one end of the long axis: 30 along a direction 30 degrees from x, about (25.98,
    // 15).
    const double ex = 30 * std::cos(angle), ey = 30 * std::sin(angle);
    auto number = [](double v) {
        char buf[32];
        // %.17g is enough digits for a double to read back unchanged, so the parser sees the exact
        // endpoints.
        std::snprintf(buf, sizeof buf, "%.17g", v);
        return std::string(buf);
    };
    // The endpoints are opposite ends of the long axis, so either flag pair gives a half ellipse.
    // The two pairs pick opposite halves.
    for (const char* flags : {"0 1", "1 0"}) {
        const std::string d =
            "M" + number(-ex) + " " + number(-ey) + "A30 10 30 " + flags + " " + number(ex) + " " + number(ey);
        const auto path = parsePathData(d);
        // A move plus two quarter-turn cubics.
        ASSERT_EQ(path.segments().size(), 3u) << d;  // a half turn in two cubics
        const auto& last = path.segments().back();
        EXPECT_NEAR(last.to.x, ex, 1e-6);
        EXPECT_NEAR(last.to.y, ey, 1e-6);
        // The joint between the two cubics is an end of the short axis.
        const auto mid = path.segments()[1].to;
        // Rotating the joint by -30 degrees puts it in the ellipse's own axes. An end of the short
        // axis has u = 0 and |v| = 10.
        const double u = std::cos(angle) * mid.x + std::sin(angle) * mid.y;
        const double v = -std::sin(angle) * mid.x + std::cos(angle) * mid.y;
        EXPECT_NEAR(u, 0, 1e-6) << d;
        EXPECT_NEAR(std::abs(v), 10, 1e-6) << d;
    }
}

TEST(PathData, CountsSubpaths)
{
    // Each of the three moves, M0 0, M2 2 and m1 1, starts a subpath. Z closes the first subpath
    // without starting a new one.
    EXPECT_EQ(parsePathData("M0 0L1 1ZM2 2L3 3m1 1l1 1").subpathCount(), 3u);
}

} // namespace
