#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Gl {

/// A compiled pair of vertex and fragment shaders.
class Program {
public:
    struct Uniform {
        std::string name;
        GLenum type = 0;
        GLint location = -1;
    };

    /// Throws with the driver's message when a source does not compile.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id); }
    const std::vector<Uniform>& Uniforms() const { return uniforms; }

    /// These act on the program in use, and ignore a name that it lacks.
    void Set(std::string_view name, const Mat4& value) const;
    void Set(std::string_view name, const Vec4& value) const { Set(name, &value, 1); }
    void Set(std::string_view name, const Vec4* values, int count) const;

private:
    GLint Locate(std::string_view name) const;
    void ListUniforms();

    GLuint id = 0;
    std::vector<Uniform> uniforms;
};

}  // namespace Gl
