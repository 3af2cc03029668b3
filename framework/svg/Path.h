/*
 * A node holding path geometry; it has no children and identifies itself through asPath.
 */
#pragma once
#include "framework/svg/Node.h"

namespace fw::svg {

class Path : public Node {
public:
    Path(NodeAttributes attributes, PathData data);

    const PathData& getPathData() const { return mData; }
    const Path* asPath() const override { return this; }

private:
    PathData mData;
};

} // namespace fw::svg
