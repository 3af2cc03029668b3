#pragma once
#include "framework/svg/Node.h"

namespace fw::svg {

class Path : public Node {
public:
    Path(NodeAttributes attributes, PathData data);

    const PathData& getPathData() const { return mData; }
    const Path* asPath() const override { return this; }

protected:
    Bounds computeBounds() const override { return mData.bounds(); }

private:
    PathData mData;
};

} // namespace fw::svg
