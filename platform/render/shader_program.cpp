/*
 * Turns shader sources into a GL program, compiling only when the builder has no stored binary for
 * them. The constructor joins preamble, defines and source for each stage, asks the builder, and
 * on a miss compiles, links and hands the result back to be kept. A failed compile or link throws
 * after the GL objects made so far are deleted. Apart from shaderPreamble, the code needs the GL
 * context current, the destructor included.
 */
#include "platform/render/shader_program.h"

#include <stdexcept>
#include <vector>

namespace render {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    (isProgram ? glGetProgramiv : glGetShaderiv)(object, GL_INFO_LOG_LENGTH, &length);
    // A zero length still leaves one null character, so an empty log comes back as an empty
    // string.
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

// Compiles both stages and links them; with `retrievable` the driver is asked to keep the program's binary.
GLuint link(const std::string& vertexSource, const std::string& fragmentSource, std::string_view name,
            bool retrievable) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, name);
    GLuint fs = 0;
    try {
        fs = compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    } catch (...) {
        // The vertex shader has no other owner, so it must go before the error travels on.
        glDeleteShader(vs);
        throw;
    }
    GLuint program = glCreateProgram();
    // The hint takes effect at the next link, so it has to come before glLinkProgram.
    if (retrievable) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Detached, the shader objects go at once: left attached they would live (with the compiler's whole
    // tree of each stage) for as long as the program.
    glDetachShader(program, vs);
    glDetachShader(program, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log = infoLog(program, true);
        glDeleteProgram(program);
        throw std::runtime_error("shader " + std::string(name) + " failed to link: " + log);
    }
    return program;
}

}  // namespace

std::string shaderPreamble(GlslDialect dialect) {
    if (dialect == GlslDialect::Desktop330) return "#version 330 core\n";
    // GLSL ES sets no default precision for floats in fragment shaders, nor for sampler2DShadow,
    // so sources using them would not compile without these lines.
    return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp "
           "sampler2DShadow;\n";
}

ShaderProgram::ShaderProgram(const ProgramBuilder& builder, std::string_view name, std::string_view vertex,
                             std::string_view fragment, std::string_view defines) {
    // The version line must come first in a shader, so the defines follow the preamble.
    const std::string preamble = shaderPreamble(builder.dialect()) + std::string(defines);
    const std::string vertexSource = preamble + std::string(vertex);
    const std::string fragmentSource = preamble + std::string(fragment);
    // Kept under the program's name and defines, so a changed source replaces its old binary.
    const std::string entry =
        "program-" + std::string(name) + "-" + std::to_string(hashBytes(defines.data(), defines.size(), 1));
    // The vertex hash seeds the fragment hash, so one value covers both stages, and the defines
    // and dialect with them.
    const uint64_t sources = hashBytes(fragmentSource.data(), fragmentSource.size(),
                                       hashBytes(vertexSource.data(), vertexSource.size(), 1));
    program_ = builder.load(entry, sources);
    if (program_) return;
    program_ = link(vertexSource, fragmentSource, name, builder.keepsBinaries());
    // Reached only after a good link, since link throws otherwise.
    builder.keep(entry, sources, program_);
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program_);
}

GLint ShaderProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    GLint location = glGetUniformLocation(program_, name);
    // A -1 is stored too, so a missing name is looked up only once.
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace render
