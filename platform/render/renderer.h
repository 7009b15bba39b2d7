#pragma once

#include <filesystem>

#include "platform/engine/engine.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/ui_renderer.h"

namespace render {

/// One frame's picture: the 3D view at the device's current quality level (read every frame, so a change
/// in the settings shows at once), then the UI over it. After a frame that built shader programs the driver
/// is told it may free its shader compiler, and the heap the compiler left behind is handed back to the
/// system.
class Renderer {
public:
    /// Builds the programs and atlases for a context of this dialect (the context must be current); with a
    /// cache folder the atlases and the driver's binaries of the programs are kept there between runs.
    explicit Renderer(GlslDialect dialect, const std::filesystem::path& cacheFolder = {})
        : programs_(dialect, BakedCache(cacheFolder)),
          scene_(programs_),
          ui_(programs_, BakedCache(cacheFolder)) {}

    /// Draws the engine's current state into the window's framebuffer of the given size.
    void renderFrame(engine::Engine& engine, int width, int height);
    /// The two halves, for figures such as the objects drawn.
    const SceneRenderer& scene() const { return scene_; }
    const UiRenderer& ui() const { return ui_; }

private:
    ProgramBuilder programs_;
    SceneRenderer scene_;
    UiRenderer ui_;
    size_t built_ = 0;
};

}  // namespace render
