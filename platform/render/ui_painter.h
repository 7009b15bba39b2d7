#pragma once

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ui.h"
#include "platform/render/font_atlas.h"
#include "platform/render/line_font.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/ui_batch.h"

namespace render {

/// A frame's quads, back to front, and where each widget's run of them starts.
struct PaintedUi {
    std::vector<UiQuad> quads;
    std::vector<size_t> widgetStarts;
};

/// Turns the engine's widgets into UI quads, back to front: pictures (atlas sprites, or frames drawn at any
/// size for "panel", "button", "round_button", "bar", an empty name and unknown names), sliders and text.
/// A held button looks pressed; a button that is not interactable is dimmed; a widget turned about z (the
/// steering wheel) is drawn turned about its centre.
class UiPainter {
public:
    /// `font` may be null: text then draws in the built-in line font.
    UiPainter(const SpriteAtlas& atlas, const FontAtlas* font) : atlas_(atlas), font_(font) {}

    /// Quads for every widget of every active canvas.
    std::vector<UiQuad> paint() const { return paintWidgets().quads; }
    /// The same quads, with the run each widget painted.
    PaintedUi paintWidgets() const;

private:
    void paintWidget(engine::GameObject& widget, std::vector<UiQuad>& out) const;
    void paintImage(const engine::Image& image, engine::Rect rect, const engine::Button* button,
                    std::vector<UiQuad>& out) const;
    void paintPicture(const engine::Sprite& picture, UiQuad& quad, engine::Rect rect) const;
    void paintSlider(const engine::Slider& slider, engine::Color track, engine::Rect rect,
                     std::vector<UiQuad>& out) const;
    void paintText(const engine::Text& text, engine::Rect rect, std::vector<UiQuad>& out) const;

    const SpriteAtlas& atlas_;
    const FontAtlas* font_;
    LineFont lineFont_;
};

}  // namespace render
