#pragma once
// A display whose answers the test picks: each change request is recorded and answered with the
// next scripted result (0 once the script is exhausted).

#include "platform/DisplayMode.h"

#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace tarnvale::test {

struct ScriptedDisplay {
    platform::Rect desktop{0, 0, 1920, 1080};
    std::deque<int> results;
    std::vector<std::pair<int, int>> requests;
    std::function<void(int width, int height)> onRequest;  // called for each request, if set
};

ScriptedDisplay& scriptedDisplay();

} // namespace tarnvale::test
