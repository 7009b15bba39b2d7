#pragma once

#include <memory>

#include "platform/render/font_atlas.h"
#include "platform/render/picture_textures.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/texture.h"
#include "platform/render/ui_batch.h"
#include "platform/render/ui_layers.h"
#include "platform/render/ui_painter.h"

namespace render {

/// Draws every active canvas over the 3D view and the whole window: the canvas of the engine's screen size
/// (engine::ui::canvasSize), which the window keeps equal to the framebuffer's. Widgets that stay the same
/// are copied from layers of their own (UiLayers).
class UiRenderer {
public:
    /// Builds the atlases, read from `cache` when it holds them.
    explicit UiRenderer(const ProgramBuilder& programs, const BakedCache& cache = {});

    /// Draws into the window's framebuffer (bound as 0) of the given size.
    void render(int width, int height);
    /// Shader programs built so far.
    size_t programCount() const { return batch_.programCount(); }
    /// Widgets drawn from their layers.
    const UiLayers& layers() const { return layers_; }

private:
    SpriteAtlas atlas_;
    std::unique_ptr<FontAtlas> font_;
    Texture sprites_;
    Texture glyphs_;
    UiPainter painter_;
    UiBatch batch_;
    PictureTextures pictures_;
    UiLayers layers_;
};

}  // namespace render
