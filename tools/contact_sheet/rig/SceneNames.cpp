/*
 * Finds a scene's short name by searching the FRAG source folder for the file whose name starts
 * with the zero-padded id.
 */
#include "tools/contact_sheet/rig/SceneNames.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace scenes {

std::string sceneName(int fragId)
{
    char prefix[8];
    // For fragId 77 the prefix is "077-".
    std::snprintf(prefix, sizeof prefix, "%03d-", fragId);
    std::error_code error;
    // The error_code overload leaves the loop empty when the folder is missing, so the function
    // returns an empty string.
    for (const auto& entry : std::filesystem::directory_iterator(TARNVALE_FRAG_DIR, error)) {
        const std::string file = entry.path().filename().string();
        if (file.rfind(prefix, 0) == 0 && entry.path().extension() == ".frag")
            return entry.path().stem().string().substr(4);
    }
    return {};
}

} // namespace scenes
