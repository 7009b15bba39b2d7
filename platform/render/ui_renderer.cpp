#include "platform/render/ui_renderer.h"

#include "platform/render/view_math.h"

namespace render {
namespace {

Texture glyphTexture(const FontAtlas* font) {
    if (!font) return Texture(1, 1, 1, {0});
    return Texture(font->width(), font->height(), 1, font->pixels());
}

}  // namespace

UiRenderer::UiRenderer(GlslDialect dialect)
    : font_(FontAtlas::load()),
      sprites_(atlas_.width(), atlas_.height(), 4, atlas_.pixels()),
      glyphs_(glyphTexture(font_.get())),
      painter_(atlas_, font_.get()),
      batch_(dialect) {
    atlas_.releasePixels();
    if (font_) font_->releasePixels();
}

void UiRenderer::render(int width, int height) {
    batch_.clear();
    for (const UiQuad& quad : painter_.paint()) batch_.add(quad);
    CanvasViewport viewport = canvasViewport(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    sprites_.bind(0);
    glyphs_.bind(1);
    batch_.draw();
    glActiveTexture(GL_TEXTURE0);
    glViewport(0, 0, width, height);
}

}  // namespace render
