#pragma once
#include <cstdint>

// The console text for a display-change result; null for 0 (success).
const char* displayChangeText(std::int32_t result);
