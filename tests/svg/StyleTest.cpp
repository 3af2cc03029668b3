// Presentation attributes, inline styles, colours and inheritance, read through the style the
// renderer hands its visitor (the resolved style a node is drawn with).

#include "RecordingRenderer.h"
#include "SvgTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

using fw::svg::Style;

namespace {

// Writes a style as "key=value " words, each ending in a space. A search for "w=2 " therefore does
// not match "w=2.5 ".
std::string describe(const Style& s)
{
    auto paint = [](const fw::svg::Paint& p) -> std::string {
        if (p.isNone())
            return "none";
        const auto& c = p.getColor();
        char buf[16];
        // Opaque colours print six hex digits; other colours print eight, with alpha last. For
        // example, rgba(255,0,0,0.5) prints as #ff000080.
        if (c.a == 255)
            std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
        else
            std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
        return buf;
    };
    // These arrays are indexed by the enum's int value, so their order must follow the LineCap and
    // LineJoin enums.
    const char* caps[] = {"butt", "round", "square"};
    const char* joins[] = {"miter", "round", "bevel"};
    std::ostringstream out;
    // Numbers use the stream's default six significant digits, so 2.47915785 prints as 2.47916.
    // Booleans print as 1 or 0.
    out << "fill=" << paint(s.getFill()) << " stroke=" << paint(s.getStroke()) << " fo=" << s.getFillOpacity()
        << " so=" << s.getStrokeOpacity() << " w=" << s.getStrokeWidth() << " cap=" << caps[int(s.getLineCap())]
        << " join=" << joins[int(s.getLineJoin())]
        << " rule=" << (s.getFillRule() == fw::svg::FillRule::EvenOdd ? "evenodd" : "nonzero")
        << " vis=" << s.isVisible() << " op=" << s.getOpacity() << " ";
    return out.str();
}

// The resolved style of every visited node with an id.
std::map<std::string, Style> resolvedStyles(const std::string& body)
{
    // Each case gets a fresh 10 by 10 root element carrying the SVG namespace.
    const auto doc = svgtest::parse(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)" + body +
                                    "</svg>");
    std::map<std::string, Style> styles;
    svgtest::RecordingRenderer renderer;
    // The visitor keeps a copy of each visited node's style under its id; a later node with the
    // same id overwrites it. Returning true keeps every node in the walk.
    renderer.setVisitor([&](const fw::svg::Node& node, Style* style) {
        styles[std::string(node.getId())] = *style;
        return true;
    });
    doc->render(renderer);
    return styles;
}

// Each expected word is searched for on its own, so a case checks only the properties it lists.
struct StyleCase {
    const char* name;
    const char* body;  // the target is the node with id "p"
    std::vector<const char*> expected;  // words of describe()
};

// StrokeWidthUnits: 3pt at 96 pixels per inch is 3 × 96 / 72 = 4 user units.
// OpacitiesAndPercentages: opacity 2 is clamped to 1, and 25% reads as 0.25. ShortHex: each digit
// is doubled, so #abc becomes #aabbcc.
const StyleCase kStyles[] = {
    {"Defaults", R"~(<path id="p" d="M0 0H1"/>)~",
     {"fill=#000000", "stroke=none", "w=1", "cap=butt", "join=miter", "rule=nonzero", "vis=1", "op=1"}},
    {"FillAttribute", R"~(<path id="p" fill="#ff8000" d="M0 0H1"/>)~", {"fill=#ff8000"}},
    {"InlineStyleWinsOverAttribute", R"~(<path id="p" fill="#ff0000" style="fill:#00ff00" d="M0 0H1"/>)~",
     {"fill=#00ff00"}},
    {"InvalidInlineValueLeavesAttribute", R"~(<path id="p" fill="#ff0000" style="fill:bogus" d="M0 0H1"/>)~",
     {"fill=#ff0000"}},
    {"ShortHex", R"~(<path id="p" fill="#abc" d="M0 0H1"/>)~", {"fill=#aabbcc"}},
    {"NamedColourAnyCase", R"~(<path id="p" fill="Navy" stroke="white" d="M0 0H1"/>)~",
     {"fill=#000080", "stroke=#ffffff"}},
    {"RgbNumbers", R"~(<path id="p" fill="rgb(10, 20,30)" d="M0 0H1"/>)~", {"fill=#0a141e"}},
    {"RgbPercentages", R"~(<path id="p" fill="rgb(100%,0%,50%)" d="M0 0H1"/>)~", {"fill=#ff0080"}},
    {"RgbaAlpha", R"~(<path id="p" fill="rgba(255,0,0,0.5)" d="M0 0H1"/>)~", {"fill=#ff000080"}},
    {"None", R"~(<path id="p" fill="none" stroke="none" d="M0 0H1"/>)~", {"fill=none", "stroke=none"}},
    {"UrlWithFallback", R"~(<path id="p" fill="url(#g) #00ff00" stroke="url(#g)" d="M0 0H1"/>)~",
     {"fill=#00ff00", "stroke=none"}},
    {"StrokePropertiesInline",
     R"~(<path id="p" style="fill:none;stroke:#ffffff;stroke-width:2.47915785;stroke-linecap:round;stroke-linejoin:round;stroke-opacity:1" d="M0 0H1"/>)~",
     {"fill=none", "stroke=#ffffff", "w=2.47916", "cap=round", "join=round", "so=1"}},
    {"BlanksAndEmptyDeclarations", R"~(<path id="p" style=" fill : #00ff00 ; ;stroke:#0000ff;" d="M0 0H1"/>)~",
     {"fill=#00ff00", "stroke=#0000ff"}},
    {"Important", R"~(<path id="p" style="fill:#00ff00 !important" d="M0 0H1"/>)~", {"fill=#00ff00"}},
    {"OpacitiesAndPercentages", R"~(<path id="p" fill-opacity="0" stroke-opacity="25%" opacity="2" d="M0 0H1"/>)~",
     {"fo=0", "so=0.25", "op=1"}},
    {"StrokeWidthUnits", R"~(<g stroke-width="3pt"><path id="p" d="M0 0H1"/></g>)~", {"w=4"}},
    {"StrokeCapJoinRuleAttributes",
     R"~(<path id="p" stroke-linecap="square" stroke-linejoin="bevel" fill-rule="evenodd" d="M0 0H1"/>)~",
     {"cap=square", "join=bevel", "rule=evenodd"}},
    {"GroupFillInherited", R"~(<g fill="#0000ff"><g><path id="p" d="M0 0H1"/></g></g>)~", {"fill=#0000ff"}},
    {"OwnFillOverridesGroup", R"~(<g fill="#0000ff"><path id="p" fill="#00ff00" d="M0 0H1"/></g>)~",
     {"fill=#00ff00"}},
    {"GroupInlineStrokeInherited", R"~(<g style="stroke:#fff;stroke-width:2.5"><path id="p" d="M0 0H1"/></g>)~",
     {"stroke=#ffffff", "w=2.5"}},
    {"GroupOpacityNotInherited", R"~(<g opacity="0.5"><path id="p" d="M0 0H1"/></g>)~", {"op=1"}},
    {"GroupFillOpacityInherited", R"~(<g fill-opacity="0.25"><path id="p" d="M0 0H1"/></g>)~", {"fo=0.25"}},
    {"InheritKeyword", R"~(<g fill="#00ff00"><path id="p" fill="inherit" d="M0 0H1"/></g>)~", {"fill=#00ff00"}},
    {"VisibilityInheritedAndOverridden", R"~(<g visibility="hidden"><path id="p" visibility="visible" d="M0 0H1"/></g>)~",
     {"vis=1"}},
    {"HiddenGroupHidesChild", R"~(<g visibility="hidden"><path id="p" d="M0 0H1"/></g>)~", {"vis=0"}},
    {"RootAttributesInherited", R"~(<g><path id="p" d="M0 0H1"/></g>)~", {"fill=#000000"}},
    {"StyleSheetIgnored", R"~(<defs><style>.c{fill:#ff0000;stroke:#00ff00}</style></defs><path id="p" class="c" d="M0 0H1"/>)~",
     {"fill=#000000", "stroke=none"}},
};

TEST(Styles, ResolveAsTheyAreDrawn)
{
    // ASSERT returns from the whole test, so a case with no "p" also skips every case after it.
    for (const StyleCase& c : kStyles) {
        const auto styles = resolvedStyles(c.body);
        ASSERT_TRUE(styles.count("p")) << c.name;
        const std::string text = describe(styles.at("p"));
        // Adding a space to the word makes it match a whole value only.
        for (const char* word : c.expected)
            EXPECT_NE(text.find(std::string(word) + " "), std::string::npos) << c.name << ": " << text;
    }
}

// The root is not visited itself (see VisitTest), yet its fill attribute and inline stroke must
// reach the path below it.
TEST(Styles, RootElementStyleReachesChildren)
{
    const auto doc = svgtest::parse(
        R"(<svg xmlns="http://www.w3.org/2000/svg" fill="#123456" style="stroke:#654321"><path id="p" d="M0 0H1"/></svg>)");
    // Only one node is visited, so `seen` ends up holding that node's style.
    Style seen;
    svgtest::RecordingRenderer renderer;
    renderer.setVisitor([&](const fw::svg::Node&, Style* style) {
        seen = *style;
        return true;
    });
    doc->render(renderer);
    const std::string text = describe(seen);
    EXPECT_NE(text.find("fill=#123456 "), std::string::npos) << text;
    EXPECT_NE(text.find("stroke=#654321 "), std::string::npos) << text;
}

} // namespace
