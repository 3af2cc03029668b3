// Reading documents: the root's numbers, which elements become nodes, and errors.

#include "SvgTestSupport.h"

#include "framework/svg/ParseException.h"
#include "framework/svg/Path.h"

#include <gtest/gtest.h>

#include <string>

using svgtest::parse;

namespace {

// Expected width, height and viewBox after reading the root element given in root.
struct DimensionCase {
    const char* root;
    float width, height;
    bool hasViewBox;
    fw::Rectf viewBox;
};

// Units are dropped, so 700pt reads as 700. With percentages, the size comes from the viewBox:
// 100% and 50% of 0 0 64 32 give 64 by 32. viewBox "10,20 30,40" is x, y, width, height, stored as
// the rectangle 10, 20, 40, 60 with size 30 by 40.
const DimensionCase kDimensions[] = {
    {R"~(<svg width="700pt" height="393pt" viewBox="0 0 700 393">)~", 700, 393, true, {0, 0, 700, 393}},
    {R"~(<svg width="1920" height="1080" viewBox="0 0 1920 1080">)~", 1920, 1080, true, {0, 0, 1920, 1080}},
    {R"~(<svg width="12.5px" height="4">)~", 12.5f, 4, false, {}},
    {R"~(<svg viewBox="10,20 30,40">)~", 30, 40, true, {10, 20, 40, 60}},
    {R"~(<svg width="100%" height="50%" viewBox="0 0 64 32">)~", 64, 32, true, {0, 0, 64, 32}},
};

TEST(Reader, RootSizeKeepsNumbersWithoutUnits)
{
    for (const DimensionCase& c : kDimensions) {
        const auto doc = parse(std::string(c.root) + "</svg>");
        EXPECT_EQ(doc->getWidth(), c.width) << c.root;
        EXPECT_EQ(doc->getHeight(), c.height) << c.root;
        // ASSERT before the optional is dereferenced.
        ASSERT_EQ(doc->getViewBox().has_value(), c.hasViewBox) << c.root;
        if (c.hasViewBox) {
            EXPECT_EQ(*doc->getViewBox(), c.viewBox) << c.root;
        }
        // The root transform stays the identity in every case, including the viewBox with origin
        // 10, 20.
        EXPECT_TRUE(doc->getTransform().isIdentity()) << c.root;
    }
}

// The shape of the tree: ids of groups and paths in document order, a group's children in [].
std::string outline(const fw::svg::Node& node)
{
    // Each child is followed by a space, which gives "g1[a g2[] ]".
    std::string out(node.getId());
    if (const auto* group = node.asGroup()) {
        out += "[";
        for (const auto& child : group->getChildren())
            out += outline(*child) + " ";
        out += "]";
    }
    return out;
}

TEST(Reader, ElementsThatDrawNothingAreReadPast)
{
    const auto doc = parse(R"~(<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">
<!-- a comment -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:svg="http://www.w3.org/2000/svg"
     xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd" id="root" width="10" height="10">
  <title>t</title><desc>d</desc>
  <metadata id="m"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"><path id="inRdf" d="M0 0H1"/></rdf:RDF></metadata>
  <sodipodi:namedview id="nv" pagecolor="#ffffff"/>
  <defs id="defs"><style type="text/css"><![CDATA[ .a { fill: red } ]]></style><path id="inDefs" d="M0 0H1"/></defs>
  <unknown><path id="inUnknown" d="M0 0H1"/></unknown>
  text between elements
  <g id="g1"><path id="a" d="M0 0H1"/><g id="g2"/></g>
  <svg:path id="b" d="M0 0H1"/>
  <path id="c"/>
</svg>)~");
    // Only g, path and svg:path become nodes. The paths inside rdf, defs and the unknown element
    // are dropped with their containers, and the text between elements is ignored.
    EXPECT_EQ(outline(*doc), "root[g1[a g2[] ] b c ]");
    const auto* c = svgtest::findById(*doc, "c")->asPath();
    ASSERT_NE(c, nullptr);
    // A path with no d attribute is kept, with empty path data.
    EXPECT_TRUE(c->getPathData().empty());
}

TEST(Reader, NodesOutliveTheSourceTheyWereReadFrom)
{
    fw::svg::DocRef doc;
    {
        const std::string text = R"~(<svg><g id="group-with-a-long-name"><path id="p" d="M1 2L3 4"/></g></svg>)~";
        // The source and the text are destroyed when this scope ends, so ids and path data read
        // later must be held by the nodes themselves.
        auto source = fw::DataSource::fromBuffer(std::vector<std::uint8_t>(text.begin(), text.end()));
        doc = fw::svg::Doc::create(source, "drawings/x.svg");
    }
    const auto* group = doc->getChildren().at(0).get();
    EXPECT_EQ(group->getId(), "group-with-a-long-name");
    EXPECT_EQ(group->asGroup()->getChildren().at(0)->asPath()->getPathData().toString(), "M 1 2 L 3 4");
    EXPECT_EQ(doc->getRelativePath(), "drawings/x.svg");
    // A top-level element's parent is the Doc itself.
    EXPECT_EQ(group->getParent(), doc.get());
}

const svgtest::RefusedDocument kErrors[] = {
    {"UnclosedElement", "<svg>\n<g>\n<path d=\"M0 0\"/>\n</svg>", {"not well-formed XML", "line 4"}},
    {"NotXml", "just text", {"not well-formed XML", "line 1"}},
    {"Empty", "", {"no root element"}},
    {"RootIsNotSvg", "<html/>", {"root element is <html>"}},
    {"BadPathData", "<svg>\n\n<path id=\"bad\" d=\"M0 0 L 1\"/></svg>",
     {"<path id=\"bad\"> at line 3", "path data: expected a number at offset 8"}},
    {"BadTransform", "<svg>\n<g transform=\"spin(4)\"/></svg>", {"<g> at line 2", "unknown transform \"spin\""}},
    {"BadViewBox", "<svg viewBox=\"0 0 10\"/>", {"<svg> at line 1", "viewBox \"0 0 10\""}},
    {"BadWidth", "<svg width=\"wide\"/>", {"width \"wide\" is not a length"}},
};

TEST(Reader, ErrorsSayWhatAndWhere)
{
    for (const auto& c : kErrors)
        svgtest::expectRefused(c);
}

TEST(Reader, ParseErrorsAreFrameworkExceptions)
{
    // EXPECT_THROW catches fw::Exception or any type derived from it, so the malformed root must
    // throw one of those.
    EXPECT_THROW(parse("<svg"), fw::Exception);
}

} // namespace
