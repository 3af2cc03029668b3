#pragma once
// The short name of a scene shader, from its file name in the source tree's FRAG folder
// ("077-nebula-tunnel.frag" gives "nebula-tunnel"); for labels and tables only.

#include <string>

namespace scenes {

// Empty when the folder or the file is not there.
std::string sceneName(int fragId);

} // namespace scenes
