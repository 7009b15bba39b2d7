#pragma once

#include <cstdint>
#include <string_view>

#include "platform/render/baked_cache.h"
#include "platform/render/gl_api.h"

namespace render {

/// Which GLSL dialect the context speaks; shaders are written once, in the subset both accept.
enum class GlslDialect { Desktop330, Es300 };

/// What building the programs of one context takes: the GLSL dialect of its shaders and, where the driver
/// hands a linked program back as a binary of its own, a cache that keeps those binaries between runs. A
/// program loaded from its binary skips the compiler and the linker, and with them the megabytes of state a
/// software rasteriser's compiler holds while it works; a binary the driver refuses (another driver or
/// version of it) reads as none, so the program is built again and its binary kept anew.
class ProgramBuilder {
public:
    /// The context must be current. Without a cache, or where the driver has no binaries, nothing is kept.
    explicit ProgramBuilder(GlslDialect dialect, BakedCache cache = {});
    GlslDialect dialect() const { return dialect_; }
    /// Whether linked programs are kept: a cache folder and a driver with binaries.
    bool keepsBinaries() const { return driver_ != 0; }
    /// A program linked from the binary kept under `name` for these sources (a hash of them), or 0 when
    /// none is kept or the driver refuses it.
    GLuint load(std::string_view name, uint64_t sources) const;
    /// Keeps the binary of a linked program under `name` for these sources.
    void keep(std::string_view name, uint64_t sources, GLuint program) const;

private:
    GlslDialect dialect_;
    BakedCache cache_;
    /// A hash of the driver's vendor, renderer and version; 0 when nothing is kept.
    uint64_t driver_ = 0;
};

}  // namespace render
