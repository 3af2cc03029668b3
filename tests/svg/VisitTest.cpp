// The walk of the renderer: visit order, the visitor's answers and style changes, hidden nodes,
// layers and the visit window.

#include "RecordingRenderer.h"
#include "SvgTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using fw::svg::Node;
using fw::svg::Style;
using Log = std::vector<std::string>;

namespace {

// g1 translates, so every call for its children sits between one push and one pop. Only b has a
// fill of its own; the other paths fall back to black.
const char* kTree = R"~(<svg>
  <g id="g1" transform="translate(1 2)">
    <path id="a" d="M0 0H1V1Z"/>
    <g id="g2"><path id="b" fill="#00ff00" d="M0 0H1V1Z"/></g>
    <path id="c" d="M0 0H1V1Z"/>
  </g>
  <path id="d" d="M0 0H1V1Z"/>
</svg>)~";

struct Walk {
    // These are the ids the visitor saw, in visit order.
    Log visits;
    // This is the recorder's log, copied once render() returns.
    Log drawn;
};

// Renders `text`; the visitor writes down each node and answers with `answer`.
template <typename Answer>
Walk walk(const char* text, Answer answer, fw::svg::Renderer::VisitWindow window = {})
{
    const auto doc = svgtest::parse(text);
    Walk w;
    svgtest::RecordingRenderer renderer;
    renderer.setVisitWindow(window);
    renderer.setVisitor([&](const Node& node, Style* style) {
        w.visits.emplace_back(node.getId());
        return answer(node, style);
    });
    doc->render(renderer);
    w.drawn = renderer.log;
    return w;
}

// This answer keeps every node.
const auto kYes = [](const Node&, Style*) { return true; };

TEST(Visits, DepthFirstInDocumentOrderWithoutTheRoot)
{
    const Walk w = walk(kTree, kYes);
    // The root element is never visited, so six ids come back, not seven.
    EXPECT_EQ(w.visits, (Log{"g1", "a", "g2", "b", "c", "d"}));
    // g2 has no transform, so it adds no push or pop.
    EXPECT_EQ(w.drawn, (Log{"push 1 0 0 1 1 2", "path a fill=#000000 stroke=none", "path b fill=#00ff00 stroke=none",
                            "path c fill=#000000 stroke=none", "pop", "path d fill=#000000 stroke=none"}));
}

TEST(Visits, WithoutVisitorEverythingIsDrawn)
{
    const auto doc = svgtest::parse(kTree);
    svgtest::RecordingRenderer renderer;
    doc->render(renderer);
    // The six lines are one push, four paths and one pop. The visit count is kept even when no
    // visitor is set.
    EXPECT_EQ(renderer.log.size(), 6u);
    EXPECT_EQ(renderer.getVisitCount(), 6u);
}

TEST(Visits, FalseLeavesTheNodeAndAllBeneathItOut)
{
    // Answering false for g1 skips a, g2, b and c, both visits and drawing; d is still visited.
    const Walk w = walk(kTree, [](const Node& n, Style*) { return n.getId() != "g1"; });
    EXPECT_EQ(w.visits, (Log{"g1", "d"}));
    EXPECT_EQ(w.drawn, (Log{"path d fill=#000000 stroke=none"}));

    // Here only b, below g2, is skipped.
    const Walk w2 = walk(kTree, [](const Node& n, Style*) { return n.getId() != "g2"; });
    EXPECT_EQ(w2.visits, (Log{"g1", "a", "g2", "c", "d"}));
}

TEST(Visits, StyleAsTheVisitorLeavesItIsDrawnAndInherited)
{
    const Walk w = walk(kTree, [](const Node& n, Style* s) {
        if (n.getId() == "g1") {
            // Paint() is none. g1's changed style is inherited by a, b and c: b keeps its own
            // green fill but takes the new stroke, while d, outside g1, keeps the defaults.
            s->setFill(fw::svg::Paint());
            s->setStroke(fw::svg::Paint(fw::ColorA8u{0xCC, 0xFF, 0xFF, 0xFF}));
        }
        return true;
    });
    EXPECT_EQ(w.drawn, (Log{"push 1 0 0 1 1 2", "path a fill=none stroke=#ccffff", "path b fill=#00ff00 stroke=#ccffff",
                            "path c fill=none stroke=#ccffff", "pop", "path d fill=#000000 stroke=none"}));
}

// The visitor edits a copy; the node's own style stays equal to what it was before render().
TEST(Visits, VisitorChangesOnlyItsCopy)
{
    const auto doc = svgtest::parse(kTree);
    const Style before = svgtest::findById(*doc, "a")->getStyle();
    svgtest::RecordingRenderer renderer;
    renderer.setVisitor([](const Node&, Style* s) {
        s->setFill(fw::svg::Paint(fw::ColorA8u{1, 2, 3, 255}));
        return true;
    });
    doc->render(renderer);
    EXPECT_EQ(svgtest::findById(*doc, "a")->getStyle(), before);
}

TEST(Visits, HiddenNodesAreVisitedButNotDrawn)
{
    const char* text = R"~(<svg>
      <g id="none" style="display:none"><path id="x" d="M0 0H1V1Z"/></g>
      <g id="clear" opacity="0"><path id="y" d="M0 0H1V1Z"/></g>
      <path id="hidden" visibility="hidden" d="M0 0H1V1Z"/>
      <g id="hiddenGroup" visibility="hidden"><path id="shown" visibility="visible" d="M0 0H1V1Z"/></g>
      <path id="last" d="M0 0H1V1Z"/>
    </svg>)~";
    const Walk w = walk(text, kYes);
    // display:none and opacity 0 keep x and y from being visited. Visibility does not stop the
    // descent, so "shown" is visited and drawn under a hidden group.
    EXPECT_EQ(w.visits, (Log{"none", "clear", "hidden", "hiddenGroup", "shown", "last"}));
    EXPECT_EQ(w.drawn, (Log{"path shown fill=#000000 stroke=none", "path last fill=#000000 stroke=none"}));
}

TEST(Visits, VisitComesBeforeTheHiddenTest)
{
    // A visitor that hides a node: the renderer tests the style the visitor left.
    const Walk w = walk(kTree, [](const Node& n, Style* s) {
        if (n.getId() == "g2")
            s->setDisplayNone(true);
        return true;
    });
    // Hiding g2 in the visitor keeps b from being visited. The five log lines are push, a, c, pop
    // and d.
    EXPECT_EQ(w.visits, (Log{"g1", "a", "g2", "c", "d"}));
    EXPECT_EQ(w.drawn.size(), 5u);
}

TEST(Visits, GroupOpacityGetsALayerAndSingularTransformsDrawNothing)
{
    const char* text = R"~(<svg>
      <g id="half" opacity="0.5"><path id="a" d="M0 0H1V1Z"/></g>
      <g id="whole" opacity="1"><path id="b" d="M0 0H1V1Z"/></g>
      <g id="flat" transform="scale(0)"><path id="c" d="M0 0H1V1Z"/></g>
    </svg>)~";
    const Walk w = walk(text, kYes);
    // "flat" is visited, but the singular scale(0) keeps c from being visited and adds no push.
    EXPECT_EQ(w.visits, (Log{"half", "a", "whole", "b", "flat"}));
    // Only opacity below 1 opens a layer. The layer is composited with the group's opacity once
    // its children are drawn.
    EXPECT_EQ(w.drawn, (Log{"layer", "path a fill=#000000 stroke=none", "composite 0.5", "path b fill=#000000 stroke=none"}));
}

TEST(Visits, WindowPaintsFromAVisitAndStopsAfterOne)
{
    // Counting visits from 1, b is the fourth and c the fifth. Drawing starts at b, and the walk
    // stops after c, so d is never visited.
    const Walk w = walk(kTree, kYes, {.paintFrom = 4, .stopAfter = 5});
    EXPECT_EQ(w.visits, (Log{"g1", "a", "g2", "b", "c"}));
    // g1's push is still recorded before b, and the pop closes it; a lies before the window and is
    // not drawn.
    EXPECT_EQ(w.drawn, (Log{"push 1 0 0 1 1 2", "path b fill=#00ff00 stroke=none", "path c fill=#000000 stroke=none", "pop"}));
}

TEST(Visits, RenderingASubtreeAppliesItsAncestors)
{
    const auto doc = svgtest::parse(R"~(<svg><g id="outer" fill="#0000ff" transform="translate(5 0)">
        <g id="inner" transform="scale(2)"><path id="p" d="M0 0H1V1Z"/></g></g></svg>)~");
    svgtest::RecordingRenderer renderer;
    Log visits;
    renderer.setVisitor([&](const Node& n, Style*) {
        visits.emplace_back(n.getId());
        return true;
    });
    // Only p is visited, since the node passed to render() is not visited itself. Still, outer's
    // translation and fill are applied before inner's own scale.
    svgtest::findById(*doc, "inner")->render(renderer);
    EXPECT_EQ(visits, (Log{"p"}));
    EXPECT_EQ(renderer.log, (Log{"push 1 0 0 1 5 0", "push 2 0 0 2 0 0", "path p fill=#0000ff stroke=none", "pop", "pop"}));
}

} // namespace
