#pragma once

#include "platform/engine/engine.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/ui_renderer.h"

namespace render {

/// One frame's picture: the 3D view at the device's current quality level (read every frame, so a change
/// in the settings shows at once), then the UI over it. After a frame that built shader programs the heap
/// their compiler left behind is handed back to the system.
class Renderer {
public:
    explicit Renderer(GlslDialect dialect) : scene_(dialect), ui_(dialect) {}

    /// Draws the engine's current state into the window's framebuffer of the given size.
    void renderFrame(engine::Engine& engine, int width, int height);
    const SceneRenderer& scene() const { return scene_; }
    const UiRenderer& ui() const { return ui_; }

private:
    SceneRenderer scene_;
    UiRenderer ui_;
    size_t programs_ = 0;
};

}  // namespace render
