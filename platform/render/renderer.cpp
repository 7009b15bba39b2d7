#include "platform/render/renderer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/engine/device.h"

namespace render {

void Renderer::renderFrame(engine::Engine& engine, int width, int height) {
    if (width <= 0 || height <= 0) return;
    scene_.render(engine, width, height, qualitySettings(engine.device().qualityLevel()));
    ui_.render(width, height);
    const size_t programs = scene_.programCount() + ui_.programCount();
    if (programs == built_) return;
    built_ = programs;
    // The driver keeps its compiler's own state (several megabytes on a software rasteriser) until told it
    // may go; the next program to build brings it back.
    if (glReleaseShaderCompiler) glReleaseShaderCompiler();
#ifdef __GLIBC__
    // Compiling a program peaks the heap; without this the peak stays resident for the whole run.
    malloc_trim(0);
#endif
}

}  // namespace render
