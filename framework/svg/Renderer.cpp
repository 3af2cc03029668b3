/*
 * Walks the tree for any backend. draw() rebuilds the style and transform that the root inherits
 * from its ancestors. drawNode() and drawChildren() then recurse through the tree. mCurrent always
 * holds the full composed transform, while only each node's own transform is pushed to the
 * backend. Visits are counted against the visit window.
 */
#include "framework/svg/Renderer.h"

#include "framework/svg/Group.h"
#include "framework/svg/Path.h"

#include <cmath>
#include <vector>

namespace fw::svg {

bool canDrawThrough(const Matrix& m)
{
    // Rejects a determinant whose reciprocal overflows, such as 1e-310, where 1/det is infinite.
    const double det = m.a * m.d - m.b * m.c;
    return m.isFinite() && std::isfinite(det) && det != 0 && std::isfinite(1 / det);
}

void Renderer::draw(const Node& root)
{
    mVisits = 0;
    mStopped = false;
    std::vector<const Node*> ancestors;
    for (const Node* n = root.getParent(); n; n = n->getParent())
        ancestors.push_back(n);
    Style style;
    Matrix outer;
    // Iterates from the outermost ancestor inward, so each style is resolved against its parent's
    // and transforms compose outside-in.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        style = (*it)->getStyle().resolvedAgainst(style);
        outer = outer * (*it)->getTransform();
    }
    // Nothing is drawn and the visit count stays at 0.
    if (!canDrawThrough(outer))
        return;
    mCurrent = outer;
    const bool pushed = !outer.isIdentity();
    if (pushed)
        pushTransform(outer);
    // The root is not counted as a visit, so it is painted only when the window paints from the
    // first visit.
    drawNode(root, root.getStyle().resolvedAgainst(style), mWindow.paintFrom <= 1);
    if (pushed)
        popTransform();
}

void Renderer::drawNode(const Node& node, const Style& style, bool painted)
{
    if (!style.isRendered())
        return;
    const bool transformed = !node.getTransform().isIdentity();
    // Saved so the composed transform can be restored after this subtree. The node's own transform
    // is checked as well as the composed one, because each is used: one for the backend and one
    // for mCurrent.
    const Matrix outer = mCurrent;
    if (transformed) {
        const Matrix composed = mCurrent * node.getTransform();
        if (!canDrawThrough(node.getTransform()) || !canDrawThrough(composed))
            return;
        mCurrent = composed;
        pushTransform(node.getTransform());
    }
    if (const Path* path = node.asPath()) {
        if (painted && style.isVisible())
            drawPath(*path, style);
    } else if (const Group* group = node.asGroup()) {
        // A path's own opacity is the backend's business; a group's needs a layer.
        const bool layered = painted && style.getOpacity() < 1;
        if (layered)
            pushLayer();
        drawChildren(*group, style);
        if (layered)
            popLayer(style.getOpacity());
    }
    if (transformed) {
        popTransform();
        mCurrent = outer;
    }
}

void Renderer::drawChildren(const Group& group, const Style& style)
{
    for (const auto& child : group.getChildren()) {
        // Checked before counting: with stopAfter 3, the fourth child finds mVisits at 3 and
        // stops. mStopped then makes every enclosing loop return as well.
        if (mVisits >= mWindow.stopAfter)
            mStopped = true;
        if (mStopped)
            return;
        ++mVisits;
        Style childStyle = child->getStyle().resolvedAgainst(style);
        // A refused node is skipped with its subtree, but its visit has already been counted.
        if (mVisitor && !mVisitor(*child, &childStyle))
            continue;
        drawNode(*child, childStyle, mVisits >= mWindow.paintFrom);
    }
}

} // namespace fw::svg
