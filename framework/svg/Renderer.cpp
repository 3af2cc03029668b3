#include "framework/svg/Renderer.h"

#include "framework/svg/Group.h"
#include "framework/svg/Path.h"

#include <vector>

namespace fw::svg {

bool isInvertible(const Matrix& m) { return m.a * m.d - m.b * m.c != 0; }

void Renderer::draw(const Node& root)
{
    mVisits = 0;
    mStopped = false;
    std::vector<const Node*> ancestors;
    for (const Node* n = root.getParent(); n; n = n->getParent())
        ancestors.push_back(n);
    Style style;
    Matrix outer;
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        style = (*it)->getStyle().resolvedAgainst(style);
        outer = outer * (*it)->getTransform();
    }
    if (!isInvertible(outer))
        return;
    const bool pushed = !outer.isIdentity();
    if (pushed)
        pushTransform(outer);
    drawNode(root, root.getStyle().resolvedAgainst(style), mWindow.paintFrom <= 1);
    if (pushed)
        popTransform();
}

void Renderer::drawNode(const Node& node, const Style& style, bool painted)
{
    if (!style.isRendered() || !isInvertible(node.getTransform()))
        return;
    const bool transformed = !node.getTransform().isIdentity();
    if (transformed)
        pushTransform(node.getTransform());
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
    if (transformed)
        popTransform();
}

void Renderer::drawChildren(const Group& group, const Style& style)
{
    for (const auto& child : group.getChildren()) {
        if (mVisits >= mWindow.stopAfter)
            mStopped = true;
        if (mStopped)
            return;
        ++mVisits;
        Style childStyle = child->getStyle().resolvedAgainst(style);
        if (mVisitor && !mVisitor(*child, &childStyle))
            continue;
        drawNode(*child, childStyle, mVisits >= mWindow.paintFrom);
    }
}

} // namespace fw::svg
