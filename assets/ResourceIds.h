#pragma once
#include <cstdint>

inline constexpr std::int32_t kVertexShaderFrag = 64;
inline constexpr std::int32_t kPassThroughFrag = 65;
inline constexpr std::int32_t kUniformHeaderFrag = 66;
inline constexpr std::int32_t kFirstSvg = 112;

// Requests for dropped files carry this id, which names no resource: the loader reads the file
// at the request's path instead.
inline constexpr std::int32_t kDroppedFileFrag = -1;
// Dropped files above this size are refused.
inline constexpr std::uintmax_t kDroppedFileMaxBytes = 1024 * 1024;
