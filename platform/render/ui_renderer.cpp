/*
 * Each frame the painter's quads pass through the layers, which may bake some of them, and what
 * comes back is batched and drawn over the window. Both atlases are bound before that, as a bake
 * draws with them too.
 */
#include "platform/render/ui_renderer.h"

#include "platform/engine/ui.h"

namespace render {
namespace {

Texture glyphTexture(const FontAtlas* font) {
    if (!font) return Texture(1, 1, 1, {0});
    return Texture(font->width(), font->height(), 1, font->pixels());
}

}  // namespace

UiRenderer::UiRenderer(const ProgramBuilder& programs, const BakedCache& cache)
    : atlas_(cache),
      font_(FontAtlas::load(cache)),
      sprites_(atlas_.width(), atlas_.height(), 4, atlas_.pixels()),
      glyphs_(glyphTexture(font_.get())),
      painter_(atlas_, font_.get()),
      batch_(programs) {
    // The textures were filled from these pixels in the initialiser list, which runs in the
    // members' declared order, so the atlases must stay declared before them.
    atlas_.releasePixels();
    if (font_) font_->releasePixels();
}

void UiRenderer::render(int width, int height) {
    // The canvas the widgets were laid out on, stretched over the framebuffer.
    const engine::Vec2 canvas = engine::ui::canvasSize();
    const auto bindPicture = [this](const std::shared_ptr<const engine::Texture>& picture) {
        if (picture)
            pictures_.bind(picture, 0);
        else
            sprites_.bind(0);
    };
    sprites_.bind(0);
    glyphs_.bind(1);
    const std::vector<UiQuad> quads =
        layers_.compose(painter_.paintWidgets(), canvas, width, height, batch_, bindPicture);
    batch_.clear();
    for (const UiQuad& quad : quads) batch_.add(quad);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Set after compose, because a bake leaves the viewport at its layer's size.
    glViewport(0, 0, width, height);
    batch_.draw({0, 0, canvas.x, canvas.y}, bindPicture);
    pictures_.prune();
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace render
