#pragma once
// Builds the node tree from the XML text with rapidxml, which parses the text in place.

#include "framework/svg/Doc.h"

#include <memory>
#include <vector>

namespace fw::svg {

struct DocContents {
    NodeAttributes root;
    DocDimensions dimensions;
    std::vector<std::unique_ptr<Node>> children;
};

// `text` ends in a zero byte and is modified; the result points into it. Raises ParseException.
DocContents readDocument(std::vector<char>& text);

} // namespace fw::svg
