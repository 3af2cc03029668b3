#pragma once
// How deeply a document's elements nest, found by a flat scan of its markup before it is parsed:
// the XML parser and the document tree are recursive, so a document that nests too deeply is
// refused before either of them descends into it.

#include <cstddef>
#include <string_view>

namespace fw::svg {

// Elements may nest this deep, the root counting as one: far beyond what drawings use, and
// shallow enough that every recursive walk of the tree stays small on any thread's stack.
inline constexpr std::size_t kMaxElementDepth = 256;

// The start of the name of the first element that lies deeper than `limit`, or npos when none
// does. Markup that does not parse is left to the parser: the scan stops there.
std::size_t firstElementDeeperThan(std::string_view text, std::size_t limit);

} // namespace fw::svg
