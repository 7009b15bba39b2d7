#include "platform/render/renderer.h"

#include "platform/engine/device.h"

namespace render {

void Renderer::renderFrame(engine::Engine& engine, int width, int height) {
    if (width <= 0 || height <= 0) return;
    scene_.render(engine, width, height, qualitySettings(engine.device().qualityLevel()));
    ui_.render(width, height);
}

}  // namespace render
