#pragma once
// The document tree: a Node is a Group (the Doc is the root group) or a Path. The tree is plain
// data built by the reader and read-only afterwards, so tests can inspect it without cairo.

#include "framework/core/Geometry.h"
#include "framework/svg/Affine.h"
#include "framework/svg/PathData.h"
#include "framework/svg/Style.h"

#include <optional>
#include <string_view>

namespace fw::svg {

class Group;
class Path;
class Renderer;

// What every element carries, as the reader found it.
struct NodeAttributes {
    std::string_view id;  // points into the document's text, which the Doc owns
    Style style;          // the element's own properties, not yet resolved against its parent
    Matrix transform;
};

class Node {
public:
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string_view getId() const { return mId; }
    const Style& getStyle() const { return mStyle; }
    const Matrix& getTransform() const { return mTransform; }
    const Node* getParent() const { return mParent; }

    // The tight box of the node's geometry in its own coordinates, before its own transform;
    // (0, 0, 0, 0) when it has none. A group's box is the union of those of its children with a
    // positive area, each mapped through the child's transform. Worked out when the node is made
    // (its children exist by then), so reading it is safe from any thread and never recurses.
    Rectf getBoundingBox() const;
    const Bounds& getBounds() const { return mBounds; }

    // Draws this node as the root of the drawing; the renderer visits its descendants.
    void render(Renderer& renderer) const;

    virtual const Group* asGroup() const { return nullptr; }
    virtual const Path* asPath() const { return nullptr; }

protected:
    Node(NodeAttributes attributes, Bounds bounds);

private:
    friend class Group;  // sets the parent of its children
    std::string_view mId;
    Style mStyle;
    Matrix mTransform;
    const Node* mParent = nullptr;
    Bounds mBounds;
};

} // namespace fw::svg
