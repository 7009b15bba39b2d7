#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/math.h"
#include "platform/render/gl_api.h"
#include "platform/render/program_builder.h"

namespace render {

/// The `#version` line (and ES precision defaults) put in front of every shader source.
std::string shaderPreamble(GlslDialect dialect);

/// A linked vertex + fragment program with its uniform locations looked up once.
class ShaderProgram {
public:
    /// Loads the program from the binary the builder keeps for these sources, or compiles and links it (and
    /// has its binary kept); `defines` ("#define X 1" lines) go after the version line of both stages.
    /// Throws std::runtime_error with the compiler's log when it fails.
    ShaderProgram(const ProgramBuilder& builder, std::string_view name, std::string_view vertex,
                  std::string_view fragment, std::string_view defines = {});
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Makes this the program draws use.
    void use() const { glUseProgram(program_); }
    /// Location of a uniform, -1 when the program has none of that name (the setters ignore -1).
    GLint uniform(const char* name);
    /// Sets a uniform of the program in use.
    void set(const char* name, int value) { glUniform1i(uniform(name), value); }
    void set(const char* name, float value) { glUniform1f(uniform(name), value); }
    void set(const char* name, engine::Vec2 v) { glUniform2f(uniform(name), v.x, v.y); }
    void set(const char* name, engine::Vec3 v) { glUniform3f(uniform(name), v.x, v.y, v.z); }
    void set(const char* name, engine::Vec4 v) { glUniform4f(uniform(name), v.x, v.y, v.z, v.w); }
    /// Sets `count` elements of a vec4 array uniform, from its first.
    void set(const char* name, const engine::Vec4* values, int count) {
        glUniform4fv(uniform(name), count, &values[0].x);
    }
    void set(const char* name, const glm::mat4& m) {
        glUniformMatrix4fv(uniform(name), 1, GL_FALSE, &m[0][0]);
    }

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

/// A program built the first time it is asked for. A software rasteriser keeps a program's machine code
/// for as long as the program lives (over a megabyte each), so one that a quality level never draws with
/// should not be built at all.
class LazyProgram {
public:
    /// Keeps the builder (which outlives the program), the sources and the defines (string literals) for
    /// the first `get`.
    LazyProgram(const ProgramBuilder& builder, std::string_view name, std::string_view vertex,
                std::string_view fragment, std::string_view defines = {})
        : builder_(builder), name_(name), vertex_(vertex), fragment_(fragment), defines_(defines) {}
    /// The program, built on the first call.
    ShaderProgram& get() {
        if (!program_)
            program_ = std::make_unique<ShaderProgram>(builder_, name_, vertex_, fragment_, defines_);
        return *program_;
    }
    bool built() const { return program_ != nullptr; }

private:
    const ProgramBuilder& builder_;
    std::string_view name_, vertex_, fragment_, defines_;
    std::unique_ptr<ShaderProgram> program_;
};

}  // namespace render
