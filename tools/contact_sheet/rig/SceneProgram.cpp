/*
 * Loads the shader texts from FRAG resources and builds a scene program from them. The vertex
 * stage is always the common vertex text. The fragment stage is the uniform header with the scene
 * text appended. linkFailure reads the link status and log from GL.
 */
#include "tools/contact_sheet/rig/SceneProgram.h"

#include "assets/ResourceIds.h"
#include "framework/app/Resources.h"
#include "framework/core/DataSource.h"

#include <vector>

namespace scenes {
namespace {

std::string fragText(int id)
{
    // Missing resources raise an exception from loadResource; nothing is caught here.
    return fw::loadString(fw::app::loadResource(id, "FRAG"));
}

} // namespace

std::string joinedFragmentText(int fragId)
{
    // The two texts are joined with no separator, so the header must end in a way that lets the
    // scene text follow directly.
    return fragText(kUniformHeaderFrag) + fragText(fragId);
}

fw::gl::GlslProgRef buildSceneProgram(int fragId)
{
    return fw::gl::GlslProg::create(fragText(kVertexShaderFrag), joinedFragmentText(fragId));
}

std::optional<std::string> linkFailure(const fw::gl::GlslProg& program)
{
    GLint linked = GL_FALSE;
    glGetProgramiv(program.getHandle(), GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE)
        return std::nullopt;
    GLint length = 0;
    glGetProgramiv(program.getHandle(), GL_INFO_LOG_LENGTH, &length);
    // At least one byte is allocated, so with no log data() is still a valid empty string.
    std::vector<char> log(std::size_t(std::max(length, 1)), '\0');
    glGetProgramInfoLog(program.getHandle(), GLsizei(log.size()), nullptr, log.data());
    const std::string text = log.data();
    // The link can fail with an empty log, and this text keeps that failure from reading as an
    // empty message.
    return text.empty() ? std::string("(the linker left no log)") : text;
}

} // namespace scenes
