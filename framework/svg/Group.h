#pragma once
#include "framework/svg/Node.h"

#include <memory>
#include <vector>

namespace fw::svg {

// The box of a group with these children (see Node::getBoundingBox).
Bounds unionOfChildren(const std::vector<std::unique_ptr<Node>>& children);

class Group : public Node {
public:
    Group(NodeAttributes attributes, std::vector<std::unique_ptr<Node>> children);

    const std::vector<std::unique_ptr<Node>>& getChildren() const { return mChildren; }
    const Group* asGroup() const override { return this; }

private:
    std::vector<std::unique_ptr<Node>> mChildren;
};

} // namespace fw::svg
