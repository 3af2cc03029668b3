#pragma once
// Test names for parameters that are file names.
#include <cctype>
#include <string>
#include <string_view>

// Hyphens are dropped and other punctuation becomes '_', so "SFX-DOOR" and "SFX_DOOR" stay apart.
inline std::string fileTestName(std::string_view fileName) {
  std::string name;
  for (const char c : fileName) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    else if (c != '-') name += '_';
  }
  return name;
}
