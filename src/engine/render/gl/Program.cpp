/*
 * Compiles and links two stages into a program, then lists its active uniforms once, so that `Set`
 * finds locations by name without asking the driver. Messages from both stages are gathered first
 * and thrown only if linking fails.
 */
#include "engine/render/gl/Program.h"

#include <stdexcept>

namespace Gl {
namespace {

// Adds a stage to the program and gives the compiler's messages.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
    // GLSL wants its version first, so the sources must not bring their own.
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    char messages[1024] = {};
    glGetShaderInfoLog(shader, sizeof messages, nullptr, messages);
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on while attached to the program.
    glDeleteShader(shader);
    return messages;
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : id(glCreateProgram()) {
    std::string messages = Attach(id, GL_VERTEX_SHADER, vertexSource);
    messages += Attach(id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        // A constructor that throws gets no destructor call, so the program is deleted here.
        glDeleteProgram(id);
        throw std::runtime_error("a shader does not compile: " + messages);
    }
    ListUniforms();
}

Program::~Program() { glDeleteProgram(id); }

void Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(id, i, sizeof name, nullptr, &elements, &type, name);
        const std::string_view listed = name;
        // Drivers list an array as `name[0]`; cut at the bracket, it is found as `name`. With no
        // bracket, the whole name stays.
        uniforms.push_back({std::string(listed.substr(0, listed.find('['))), type, glGetUniformLocation(id, name)});
    }
}

GLint Program::Locate(std::string_view name) const {
    for (const Uniform& uniform : uniforms) {
        if (uniform.name == name) return uniform.location;
    }
    // OpenGL silently ignores values set at location -1.
    return -1;
}

void Program::Set(std::string_view name, const Mat4& value) const {
    glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view name, const Vec4* values, int count) const {
    glUniform4fv(Locate(name), count, &values->x);
}

}  // namespace Gl
