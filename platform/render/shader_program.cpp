#include "platform/render/shader_program.h"

#include <stdexcept>
#include <vector>

namespace render {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    (isProgram ? glGetProgramiv : glGetShaderiv)(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
    (isProgram ? glGetProgramInfoLog : glGetShaderInfoLog)(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum kind, const std::string& source, std::string_view name) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log = infoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader " + std::string(name) +
                                 (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                                 " failed: " + log);
    }
    return shader;
}

}  // namespace

std::string shaderPreamble(GlslDialect dialect) {
    if (dialect == GlslDialect::Desktop330) return "#version 330 core\n";
    return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp "
           "sampler2DShadow;\n";
}

ShaderProgram::ShaderProgram(GlslDialect dialect, std::string_view name, std::string_view vertex,
                             std::string_view fragment, std::string_view defines) {
    std::string preamble = shaderPreamble(dialect) + std::string(defines);
    GLuint vs = compile(GL_VERTEX_SHADER, preamble + std::string(vertex), name);
    GLuint fs = 0;
    try {
        fs = compile(GL_FRAGMENT_SHADER, preamble + std::string(fragment), name);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Detached, the shader objects go at once: left attached they would live (with the compiler's whole
    // tree of each stage) for as long as the program.
    glDetachShader(program_, vs);
    glDetachShader(program_, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log = infoLog(program_, true);
        glDeleteProgram(program_);
        throw std::runtime_error("shader " + std::string(name) + " failed to link: " + log);
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program_);
}

GLint ShaderProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    GLint location = glGetUniformLocation(program_, name);
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace render
