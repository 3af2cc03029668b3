/*
 * Computes a group's box from its children and links each child back to the group as its parent.
 */
#include "framework/svg/Group.h"

namespace fw::svg {

Bounds unionOfChildren(const std::vector<std::unique_ptr<Node>>& children)
{
    Bounds box;
    for (const auto& child : children) {
        const Bounds& b = child->getBounds();
        if (b.isEmpty() || b.x2 - b.x1 <= 0 || b.y2 - b.y1 <= 0)
            continue;  // lines, lone points and empty groups do not widen a group
        const Matrix& m = child->getTransform();
        // All four corners are mapped, because a rotation or skew can put any of them at an
        // extreme.
        for (const Point corner : {Point{b.x1, b.y1}, Point{b.x2, b.y1}, Point{b.x1, b.y2}, Point{b.x2, b.y2}})
            box.include(m.apply(corner));
    }
    return box;
}

Group::Group(NodeAttributes attributes, std::vector<std::unique_ptr<Node>> children)
    : Node(std::move(attributes), unionOfChildren(children)), mChildren(std::move(children))
{
    for (const auto& child : mChildren)
        child->mParent = this;
}

} // namespace fw::svg
