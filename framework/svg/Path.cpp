/*
 * Makes a path node, its box taken from its segments.
 */
#include "framework/svg/Path.h"

namespace fw::svg {

Path::Path(NodeAttributes attributes, PathData data) : Node(std::move(attributes), data.bounds()), mData(std::move(data)) {}

} // namespace fw::svg
