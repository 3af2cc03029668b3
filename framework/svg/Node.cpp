/*
 * Fills a node from its attributes, turns its double bounds into a float rectangle, and passes
 * drawing to the renderer.
 */
#include "framework/svg/Node.h"

#include "framework/svg/Renderer.h"

namespace fw::svg {

Node::Node(NodeAttributes attributes, Bounds bounds)
    : mId(attributes.id), mStyle(std::move(attributes.style)), mTransform(attributes.transform), mBounds(bounds)
{
}

Rectf Node::getBoundingBox() const
{
    const Bounds& b = getBounds();
    // An empty box gives the all-zero rectangle.
    if (b.isEmpty())
        return {};
    return {static_cast<float>(b.x1), static_cast<float>(b.y1), static_cast<float>(b.x2), static_cast<float>(b.y2)};
}

void Node::render(Renderer& renderer) const { renderer.draw(*this); }

} // namespace fw::svg
