#pragma once
// The embedded resources the program may ask for, by type and id, with what each image is.

#include <string_view>
#include <vector>

namespace catalogue {

enum class Samples { RGB, RGBA };
enum class Container { PNG, JPEG };

struct Image {
    int id;
    Container container;
    int width;
    int height;
    Samples samples;
};

// Uniform header, vertex stage, pass-through fragment stage, then the 48 scene shaders.
std::vector<int> fragIds();
std::vector<int> sceneFragIds();
const std::vector<Image>& images();
inline constexpr int kSvgIds[] = {112, 113, 114};

} // namespace catalogue
