/*
 * Walks the widgets in draw order and appends quads for each one to a single list, so later
 * widgets cover earlier ones. A widget gives either a slider or an image, then its text, and last
 * the whole run it added is turned together. The start of each run is kept beside the quads,
 * because UiLayers compares runs from frame to frame: the same widget state has to give the same
 * quad values, or a widget is never still long enough to be baked.
 */
#include "platform/render/ui_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/sprites.h"
#include "platform/engine/texture.h"
#include "platform/render/sprite_drawings.h"
#include "platform/render/ui_geometry.h"

namespace render {
namespace {

using engine::Color;
using engine::Rect;

constexpr float kPressedShade = 0.75f;
constexpr float kPressedSize = 0.94f;
constexpr Color kSliderFill{1.0f, 0.78f, 0.2f, 1};

struct FrameLook {
    FrameStyle style;
    float corner;
};

// Used where the atlas has no cell for the sprite. Corner radii follow the shorter side up to a
// cap: a button of 100 x 40 gets 10, one of 200 x 80 gets 16 instead of 20.
FrameLook frameLook(engine::SpriteName sprite, const Rect& rect) {
    using engine::SpriteName;
    const float shortSide = std::min(rect.width, rect.height);
    switch (sprite) {
        case SpriteName::None:
            return {FrameStyle::Flat, 0};
        case SpriteName::Button:
            return {FrameStyle::Button, std::min(shortSide * 0.25f, 16.0f)};
        case SpriteName::RoundButton:
            return {FrameStyle::Button, shortSide / 2};
        case SpriteName::Bar:
            return {FrameStyle::Bar, shortSide / 2};
        default:
            // Half the shorter side is the largest radius the box can hold, so a panel 20 high
            // gets 10, while one 40 high stops at 16.
            return {FrameStyle::Panel, std::min(shortSide / 2, 16.0f)};
    }
}

Color shaded(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// Halves the contrast and lifts it, so white turns to 0.7 and black to 0.2 in each channel.
Color dimmed(Color c) {
    return {c.r * 0.5f + 0.2f, c.g * 0.5f + 0.2f, c.b * 0.5f + 0.2f, c.a * 0.7f};
}

// A widget turned in the plane of the canvas turns about its centre, as the steering wheel's hub does,
// whatever corner it is anchored by.
void turnAboutCentre(const engine::GameObject& widget, const Rect& rect, std::vector<UiQuad>& quads,
                     size_t first) {
    // The angle is read from where the turned right axis points in the canvas plane.
    engine::Vec3 across = widget.transform().rotation() * engine::kRight;
    float degrees = glm::degrees(std::atan2(across.y, across.x));
    if (std::abs(degrees) < 0.01f) return;
    // Starts at the widget's own first quad, as those before it belong to other widgets. One
    // shared pivot keeps image and text together as they turn.
    for (size_t i = first; i < quads.size(); ++i) {
        quads[i].rotation = degrees;
        quads[i].pivot = rect.center();
    }
}

// Weighs the channels by how bright they look: pure green gives 0.59 and is not light, yellow
// gives 0.89 and is.
bool isLight(const Color& c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.6f;
}

}  // namespace

PaintedUi UiPainter::paintWidgets() const {
    PaintedUi painted;
    for (engine::GameObject* widget : engine::ui::drawOrder()) {
        const size_t first = painted.quads.size();
        paintWidget(*widget, painted.quads);
        // A widget that painted nothing gets no start, so every run holds at least one quad.
        // UiLayers relies on this: the bounds of an empty run would stay infinite and be cast to
        // int.
        if (painted.quads.size() > first) painted.widgetStarts.push_back(first);
    }
    return painted;
}

void UiPainter::paintWidget(engine::GameObject& widget, std::vector<UiQuad>& out) const {
    Rect rect = drawnRect(widget);
    if (rect.width <= 0 || rect.height <= 0) return;
    const size_t first = out.size();
    const auto* image = widget.getComponent<engine::Image>();
    const auto* slider = widget.getComponent<engine::Slider>();
    const auto* button = widget.getComponent<engine::Button>();
    // An enabled slider replaces the image, which then only lends its colour to the track.
    if (slider && slider->enabled()) {
        paintSlider(*slider, image && image->enabled() ? image->color : engine::colors::white, rect, out);
    } else if (image && image->enabled()) {
        paintImage(*image, rect, button && button->enabled() ? button : nullptr, out);
    }
    if (const auto* text = widget.getComponent<engine::Text>(); text && text->enabled())
        paintText(*text, rect, out);
    // Comes last, since it has to reach every quad painted above.
    turnAboutCentre(widget, rect, out, first);
}

void UiPainter::paintImage(const engine::Image& image, Rect rect, const engine::Button* button,
                           std::vector<UiQuad>& out) const {
    UiQuad quad;
    quad.color = image.color;
    // Being not interactable wins over being pressed. The pressed rectangle shrinks before any
    // branch below uses it: 100 x 40 becomes 94 x 37.6 about the same centre.
    if (button && !button->interactable) {
        quad.color = dimmed(quad.color);
    } else if (button && button->pressed()) {
        quad.color = shaded(quad.color, kPressedShade);
        rect = scaledAboutCenter(rect, kPressedSize);
    }
    quad.fill = image.fillMethod;
    quad.fillAmount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    // A picture made at run time comes before the atlas, and a drawn frame is the last resort.
    if (image.picture && image.picture->texture) {
        paintPicture(*image.picture, quad, rect);
    } else if (const AtlasCell* cell = atlas_.find(image.sprite)) {
        quad.mode = QuadMode::Sprite;
        quad.cell = *cell;
        quad.rect = stretchesToFit(image.sprite) ? rect : fitSquare(rect);
    } else {
        FrameLook look = frameLook(image.sprite, rect);
        quad.style = look.style;
        quad.corner = look.corner;
        quad.rect = rect;
    }
    out.push_back(quad);
}

void UiPainter::paintPicture(const engine::Sprite& picture, UiQuad& quad, Rect rect) const {
    const auto& texture = *picture.texture;
    // At least 1, so that an empty texture does not divide by zero below.
    const float width = static_cast<float>(std::max(texture.width(), 1));
    const float height = static_cast<float>(std::max(texture.height(), 1));
    quad.mode = QuadMode::Sprite;
    // A run holding a quad with a picture is never baked: UiLayers::track returns null for it.
    quad.picture = picture.texture;
    // Texture rows run top down like the atlas's; the sprite's rectangle is in texture pixels.
    quad.cell = {picture.rect.x / width, picture.rect.y / height,
                 (picture.rect.x + picture.rect.width) / width,
                 (picture.rect.y + picture.rect.height) / height};
    quad.rect = rect;
}

// Track, fill and knob are pushed in that order, each over the last. One quad is reused for all
// three, so each step must reset whatever the step before set and it does not want.
void UiPainter::paintSlider(const engine::Slider& slider, Color track, Rect rect,
                            std::vector<UiQuad>& out) const {
    const float span = slider.maxValue - slider.minValue;
    // An empty or reversed range counts as 0 instead of dividing by zero. With a range of 0 to 10,
    // a value of 2.5 gives 0.25.
    const float t = span > 0 ? std::clamp((slider.value() - slider.minValue) / span, 0.0f, 1.0f) : 0.0f;
    // A slider 40 high gets a bar of 14 and a knob of 36. The minimums of 6 and 18 can make both
    // taller than a very thin widget.
    const float thickness = std::max(rect.height * 0.35f, 6.0f);
    Rect bar{rect.x, rect.center().y - thickness / 2, rect.width, thickness};
    UiQuad quad;
    quad.style = FrameStyle::Bar;
    quad.corner = thickness / 2;
    quad.rect = bar;
    quad.color = shaded(track, 0.45f);
    out.push_back(quad);
    quad.color = kSliderFill;
    quad.fill = engine::FillMethod::Horizontal;
    quad.fillAmount = t;
    out.push_back(quad);
    const float knob = std::max(rect.height * 0.9f, 18.0f);
    // Centred on the end of the fill, so at either end of the range half the knob reaches past the
    // widget's rectangle.
    quad.rect = {rect.x + rect.width * t - knob / 2, rect.center().y - knob / 2, knob, knob};
    quad.style = FrameStyle::Button;
    quad.corner = knob / 2;
    quad.color = engine::colors::white;
    // Without this the knob would keep the bar's fill and be cut off too.
    quad.fill = engine::FillMethod::None;
    quad.fillAmount = 1;
    out.push_back(quad);
}

void UiPainter::paintText(const engine::Text& text, Rect rect, std::vector<UiQuad>& out) const {
    if (text.fontSize <= 0 || text.text.empty() || text.color.a <= 0) return;
    const GlyphMetrics& metrics = font_ ? static_cast<const GlyphMetrics&>(*font_) : lineFont_;
    // Glyph offsets and sizes below are multiples of this fitted size, not of the requested one.
    const float size = fittedFontSize(metrics, text.text, text.fontSize, rect, text.bold);
    for (const PlacedGlyph& placed : layoutText(metrics, text.text, size, rect, text.alignment, text.bold)) {
        if (!font_) {
            // The line font gives several flat quads for one glyph, one for each stroke.
            for (const Rect& stroke : lineFont_.strokes(placed.codepoint)) {
                UiQuad quad;
                quad.style = FrameStyle::Flat;
                quad.color = text.color;
                quad.rect = {placed.pen.x + stroke.x * size, placed.pen.y + stroke.y * size,
                             stroke.width * size, stroke.height * size};
                out.push_back(quad);
            }
            continue;
        }
        const FontAtlas::Glyph& glyph = font_->glyph(placed.codepoint, text.bold);
        UiQuad quad;
        quad.mode = QuadMode::Glyph;
        quad.cell = glyph.cell;
        quad.color = text.color;
        quad.outline = isLight(text.color);
        // The top is measured upwards from the pen, so the bottom is the top less the height: at
        // size 20, a top of 0.7 and a height of 0.9 put the bottom 4 below the pen.
        quad.rect = {placed.pen.x + glyph.topLeft.x * size,
                     placed.pen.y + (glyph.topLeft.y - glyph.size.y) * size, glyph.size.x * size,
                     glyph.size.y * size};
        out.push_back(quad);
    }
}

}  // namespace render
