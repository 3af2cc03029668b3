#pragma once
#include "framework/svg/Node.h"

#include <memory>
#include <vector>

namespace fw::svg {

class Group : public Node {
public:
    Group(NodeAttributes attributes, std::vector<std::unique_ptr<Node>> children);

    const std::vector<std::unique_ptr<Node>>& getChildren() const { return mChildren; }
    const Group* asGroup() const override { return this; }

protected:
    Bounds computeBounds() const override;

private:
    std::vector<std::unique_ptr<Node>> mChildren;
};

} // namespace fw::svg
