#pragma once
// Walks the document tree and hands the backend what to draw. The walk is the same for every
// backend: the root given to draw() is not visited; every node beneath it is visited just before
// it is drawn, in document order, with a copy of its resolved style that the visitor may change
// and that the node (and, by inheritance, its children) is then drawn with. A false answer
// leaves the node and all beneath it out. The visit comes before the tests for hidden nodes.
// A node whose transform, composed onto its ancestors', cannot be drawn through is left out with
// all beneath it, and the rest of the drawing goes on.

#include "framework/svg/Affine.h"
#include "framework/svg/Style.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace fw::svg {

class Node;
class Group;
class Path;

class Renderer {
public:
    using Visitor = std::function<bool(const Node&, Style*)>;

    // Visits are numbered from 1 in each draw(). Nodes visited before `paintFrom` are walked and
    // visited but not painted, for a caller whose surface already holds them; the walk ends after
    // visit `stopAfter`. A group that needs a layer of its own (opacity below 1) must not straddle
    // `paintFrom`, or its first part would be painted outside the layer.
    struct VisitWindow {
        std::size_t paintFrom = 1;
        std::size_t stopAfter = SIZE_MAX;
    };

    virtual ~Renderer() = default;

    void setVisitor(Visitor visitor) { mVisitor = std::move(visitor); }
    void setVisitWindow(VisitWindow window) { mWindow = window; }
    // Visits made so far by the current draw(), or by the last one.
    std::size_t getVisitCount() const { return mVisits; }

    // Draws `root` with its style resolved through its ancestors and their transforms applied.
    void draw(const Node& root);

protected:
    // Each push has its pop; transforms compose onto the backend's current one.
    virtual void pushTransform(const Matrix& m) = 0;
    virtual void popTransform() = 0;
    // Children drawn between these are composited together at the given opacity.
    virtual void pushLayer() = 0;
    virtual void popLayer(float opacity) = 0;
    // Fill then stroke, with the path's own opacity; only called for a visible path.
    virtual void drawPath(const Path& path, const Style& style) = 0;

private:
    void drawNode(const Node& node, const Style& style, bool painted);
    void drawChildren(const Group& group, const Style& style);

    // The node's transform composed onto its ancestors', in the order cairo composes them.
    Matrix mCurrent;
    Visitor mVisitor;
    VisitWindow mWindow;
    std::size_t mVisits = 0;
    bool mStopped = false;
};

// Whether a node can be drawn through this matrix: finite, with a determinant that is neither
// zero (the node collapses to nothing) nor too large or small to invert. The determinant is
// worked out as cairo works it out, so no matrix passed here puts a cairo context in error.
bool canDrawThrough(const Matrix& m);

} // namespace fw::svg
