/*
 * Maps each result kind to a fixed English message by a linear search over a small constant table;
 * any value outside the table gets a generic fallback instead of null.
 */
#include "sound/Result.h"

#include <array>
#include <utility>

namespace snd {

namespace {

constexpr std::array<std::pair<Result, const char*>, 10> kMessages{{
    {OK, "no error"},
    {ERR_INVALID_PARAM, "invalid parameter"},
    {ERR_INVALID_HANDLE, "null or stale handle"},
    {ERR_UNINITIALIZED, "system not initialised"},
    {ERR_INITIALIZED, "system already initialised"},
    {ERR_FILE_NOT_FOUND, "file not found"},
    {ERR_FILE_BAD, "not a readable regular file"},
    {ERR_FORMAT, "unsupported or corrupt sound format"},
    {ERR_CHANNEL_ALLOC, "no free channel"},
    {ERR_OUTPUT, "no output device"},
}};

} // namespace

const char* resultString(Result result)
{
    for (const auto& [kind, message] : kMessages) {
        if (kind == result) {
            return message;
        }
    }
    // Reached for any value not listed above, such as an integer cast to Result outside the enum.
    return "unknown result";
}

} // namespace snd
