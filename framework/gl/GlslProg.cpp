/*
 * Compiles two shader stages, links them into a program handed out by shared handle, and caches
 * uniform locations by name. A compile failure raises before any program exists, and each Shader
 * wrapper releases its stage when create returns, after both are attached. The uniform setters
 * resolve the location through getUniformLocation and set it on whichever program is in use, so
 * bind must come first.
 */
#include "framework/gl/GlslProg.h"

#include <vector>

namespace fw::gl {
namespace {

// One compiled stage; deleted once the program holds it (or on failure).
class Shader {
public:
    Shader(GLenum stage, const std::string& text, const char* label) : mId(glCreateShader(stage))
    {
        const char* source = text.c_str();
        glShaderSource(mId, 1, &source, nullptr);
        glCompileShader(mId);
        GLint ok = GL_FALSE;
        glGetShaderiv(mId, GL_COMPILE_STATUS, &ok);
        if (ok != GL_TRUE) {
            GLint length = 0;
            glGetShaderiv(mId, GL_INFO_LOG_LENGTH, &length);
            // At least one byte, so data() is an empty string even when the driver reports a log
            // length of 0.
            std::vector<char> log(std::size_t(std::max(length, 1)), '\0');
            glGetShaderInfoLog(mId, GLsizei(log.size()), nullptr, log.data());
            // The destructor does not run when the constructor throws, so the stage is deleted
            // here.
            glDeleteShader(mId);
            throw GlslProgCompileExc(std::string(label) + log.data());
        }
    }
    ~Shader() { glDeleteShader(mId); }
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    GLuint id() const { return mId; }

private:
    GLuint mId;
};

} // namespace

GlslProgRef GlslProg::create(const DataSourceRef& vertex, const DataSourceRef& fragment)
{
    return create(loadString(vertex), loadString(fragment));
}

GlslProgRef GlslProg::create(const std::string& vertexText, const std::string& fragmentText)
{
    // Vertex first: if the fragment stage then fails, the vertex Shader's destructor releases its
    // stage during the throw.
    const Shader vertex(GL_VERTEX_SHADER, vertexText, "VERTEX: ");
    const Shader fragment(GL_FRAGMENT_SHADER, fragmentText, "FRAGMENT: ");
    // Only reached when both stages compiled, so a failed compile never leaves a program behind.
    auto program = std::make_shared<GlslProg>(Key{}, glCreateProgram());
    glAttachShader(program->mHandle, vertex.id());
    glAttachShader(program->mHandle, fragment.id());
    glLinkProgram(program->mHandle);
    return program;
}

GlslProg::~GlslProg()
{
    glDeleteProgram(mHandle);
}

void GlslProg::bind() const
{
    glUseProgram(mHandle);
}

void GlslProg::unbind()
{
    glUseProgram(0);
}

// Found locations, -1 included, are kept in mUniformLocations so later calls skip
// glGetUniformLocation.
GLint GlslProg::getUniformLocation(const std::string& name)
{
    const auto found = mUniformLocations.find(name);
    if (found != mUniformLocations.end())
        return found->second;
    const GLint location = glGetUniformLocation(mHandle, name.c_str());
    mUniformLocations.emplace(name, location);
    return location;
}

void GlslProg::uniform(const std::string& name, int value)
{
    // A location of -1 makes OpenGL ignore the call, so an unknown name sets nothing and raises
    // nothing.
    glUniform1i(getUniformLocation(name), value);
}

void GlslProg::uniform(const std::string& name, float value)
{
    glUniform1f(getUniformLocation(name), value);
}

void GlslProg::uniform(const std::string& name, const Vec3f& value)
{
    glUniform3f(getUniformLocation(name), value.x, value.y, value.z);
}

void GlslProg::uniform(const std::string& name, const Vec4f& value)
{
    glUniform4f(getUniformLocation(name), value.x, value.y, value.z, value.w);
}

} // namespace fw::gl
