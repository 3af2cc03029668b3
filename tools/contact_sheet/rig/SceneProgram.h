#pragma once
// A scene shader built as the loader builds it: the common vertex shader (FRAG 64), and the
// uniform header (FRAG 66) followed at once by the scene text.

#include "framework/gl/GlslProg.h"

#include <optional>
#include <string>

namespace scenes {

// The fragment text the loader compiles for the id.
std::string joinedFragmentText(int fragId);

// Raises fw::gl::GlslProgCompileExc when a stage does not compile, fw::app::ResourceLoadExc when
// a text is missing. The link result is not examined: see linkFailure.
fw::gl::GlslProgRef buildSceneProgram(int fragId);

// The linker's log when the program did not link; nothing when it did.
std::optional<std::string> linkFailure(const fw::gl::GlslProg& program);

} // namespace scenes
