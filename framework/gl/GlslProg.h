#pragma once
// A linked GLSL program, shared by handle; deleted with its last handle, in whichever thread
// drops it (contexts that share objects may do so).

#include "framework/core/DataSource.h"
#include "framework/core/Exception.h"
#include "framework/core/Geometry.h"

#include <epoxy/gl.h>
#include <memory>
#include <string>
#include <unordered_map>

namespace fw::gl {

class GlslProg;
using GlslProgRef = std::shared_ptr<GlslProg>;

// A stage that does not compile; what() is "VERTEX: " or "FRAGMENT: " and the compiler's log.
class GlslProgCompileExc : public Exception {
public:
    using Exception::Exception;
};

class GlslProg {
public:
    // Compiles the vertex stage, then the fragment stage, and links them in the context current
    // on the calling thread. The link result is not examined.
    static GlslProgRef create(const DataSourceRef& vertex, const DataSourceRef& fragment);
    static GlslProgRef create(const std::string& vertexText, const std::string& fragmentText);

    ~GlslProg();
    GlslProg(const GlslProg&) = delete;
    GlslProg& operator=(const GlslProg&) = delete;

    GLuint getHandle() const { return mHandle; }
    void bind() const;
    static void unbind();

    // The location, asked of OpenGL once per name for the life of the program; -1 is kept too.
    GLint getUniformLocation(const std::string& name);
    void uniform(const std::string& name, int value);
    void uniform(const std::string& name, float value);
    void uniform(const std::string& name, const Vec3f& value);
    void uniform(const std::string& name, const Vec4f& value);

    // Made only by create(); public for std::make_shared.
    struct Key { explicit Key() = default; };
    GlslProg(Key, GLuint handle) : mHandle(handle) {}

private:
    GLuint mHandle;
    std::unordered_map<std::string, GLint> mUniformLocations;
};

} // namespace fw::gl
