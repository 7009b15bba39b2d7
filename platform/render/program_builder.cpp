/*
 * Stores linked GL programs as driver binaries and brings them back. The constructor finds out
 * whether the context supports this and leaves driver_ at 0 if not, which makes load() and keep()
 * do nothing. Both derive the cache key from the source hash and driver_, so a changed shader or
 * driver misses the old entry.
 */
#include "platform/render/program_builder.h"

#include <string>
#include <vector>

#include "platform/engine/log.h"

namespace render {
namespace {

std::string glString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // A std::string must not be built from a null pointer.
    return text ? text : "";
}

}  // namespace

ProgramBuilder::ProgramBuilder(GlslDialect dialect, BakedCache cache)
    : dialect_(dialect), cache_(std::move(cache)) {
    // These entry points are null where the context does not offer them.
    if (!glProgramBinary || !glGetProgramBinary || !glProgramParameteri) return;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    // A context without binaries may not know the name at all: its error is not the next call's.
    while (glGetError() != GL_NO_ERROR) {
    }
    if (formats <= 0) return;
    const std::string driver =
        glString(GL_VENDOR) + "\n" + glString(GL_RENDERER) + "\n" + glString(GL_VERSION);
    driver_ = hashBytes(driver.data(), driver.size(), 1);
}

GLuint ProgramBuilder::load(std::string_view name, uint64_t sources) const {
    if (!keepsBinaries()) return 0;
    const std::optional<std::vector<uint8_t>> kept =
        cache_.read(name, hashBytes(&sources, sizeof sources, driver_));
    if (!kept) return 0;
    ByteReader reader(*kept);
    uint32_t format = 0;
    std::vector<uint8_t> binary;
    // The entry must hold the format and the binary and nothing more; a cut or overlong one counts
    // as none.
    if (!reader.get(format) || !reader.get(binary) || !reader.atEnd()) return 0;
    GLuint program = glCreateProgram();
    glProgramBinary(program, format, binary.data(), static_cast<GLsizei>(binary.size()));
    GLint ok = GL_FALSE;
    // A refused binary shows up as a failed link, and the empty program is deleted before
    // returning 0.
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return program;
    glDeleteProgram(program);
    engine::log("The driver refused the kept binary of " + std::string(name) + "; it is built again");
    return 0;
}

void ProgramBuilder::keep(std::string_view name, uint64_t sources, GLuint program) const {
    if (!keepsBinaries()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    std::vector<uint8_t> binary(static_cast<size_t>(length));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, binary.data());
    if (written <= 0) return;
    // The driver may write fewer bytes than it announced.
    binary.resize(static_cast<size_t>(written));
    ByteWriter entry;
    // Format first, then binary: load() reads them in this order.
    entry.put(static_cast<uint32_t>(format));
    entry.put(binary);
    cache_.write(name, hashBytes(&sources, sizeof sources, driver_), entry.bytes());
}

}  // namespace render
