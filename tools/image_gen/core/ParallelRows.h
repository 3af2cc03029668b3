#pragma once
// Runs a function for every row of a picture on all cores. Rows are handed out in small blocks
// from a shared counter, so uneven rows (a planet disc in an empty sky) still balance.

#include <functional>

namespace imagegen {

// `rowFn` must only write to its own row's pixels; it is called from several threads at once.
void parallelRows(int height, const std::function<void(int y)>& rowFn);

}  // namespace imagegen
