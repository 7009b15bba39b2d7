#pragma once

#include <memory>

#include "platform/render/font_atlas.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/texture.h"
#include "platform/render/ui_batch.h"
#include "platform/render/ui_painter.h"

namespace render {

/// Draws every active canvas over the 3D view, letterboxed into the window at the reference canvas's shape.
class UiRenderer {
public:
    explicit UiRenderer(GlslDialect dialect);

    /// Draws into the window's framebuffer (bound as 0) of the given size.
    void render(int width, int height);
    /// Quads drawn in the last frame.
    size_t drawnQuads() const { return batch_.quadCount(); }
    /// Shader programs built so far.
    size_t programCount() const { return batch_.programCount(); }
    /// False when no font file was found and text uses the built-in line font.
    bool hasFont() const { return font_ != nullptr; }

private:
    SpriteAtlas atlas_;
    std::unique_ptr<FontAtlas> font_;
    Texture sprites_;
    Texture glyphs_;
    UiPainter painter_;
    UiBatch batch_;
};

}  // namespace render
