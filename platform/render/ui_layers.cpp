#include "platform/render/ui_layers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace render {
namespace {

// Everything that decides how a run of quads looks in the framebuffer, its place included.
std::vector<float> lookOf(const UiQuad* first, const UiQuad* end, engine::Vec2 scale, int height) {
    std::vector<float> look{scale.x, scale.y, static_cast<float>(height)};
    for (const UiQuad* q = first; q != end; ++q) {
        const AtlasCell& c = q->cell;
        look.insert(look.end(),
                    {q->rect.x, q->rect.y, q->rect.width, q->rect.height, q->color.r, q->color.g, q->color.b,
                     q->color.a, static_cast<float>(q->mode), c.u0, c.v0, c.u1, c.v1,
                     static_cast<float>(q->style), q->corner, static_cast<float>(q->fill), q->fillAmount,
                     q->outline ? 1.0f : 0.0f, q->rotation, q->pivot.x, q->pivot.y});
    }
    return look;
}

uint64_t hashOf(const std::vector<float>& look) {
    uint64_t hash = 14695981039346656037ull;
    for (float value : look) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ull;
    }
    return hash;
}

// The framebuffer pixels a run's quads touch. The edges' smoothing takes its slopes over blocks of 2x2
// pixels, so a layer starts where a block of the framebuffer starts, and comes out as the framebuffer
// would have shown it: blocks pair columns from the left and rows from the top of the window.
TexelRect pixelsOf(const UiQuad* first, const UiQuad* end, engine::Vec2 scale, int height) {
    engine::Vec2 low(INFINITY), high(-INFINITY);
    for (const UiQuad* q = first; q != end; ++q)
        for (const engine::Vec2& corner : quadCorners(*q)) {
            low = glm::min(low, corner * scale);
            high = glm::max(high, corner * scale);
        }
    const int x0 = static_cast<int>(std::floor(low.x)), y0 = static_cast<int>(std::floor(low.y));
    return {x0 - (x0 & 1), y0 - ((y0 - height) & 1), static_cast<int>(std::ceil(high.x)),
            static_cast<int>(std::ceil(high.y))};
}

size_t texelsOf(const TexelRect& area) {
    return static_cast<size_t>(area.x1 - area.x0) * static_cast<size_t>(area.y1 - area.y0);
}

engine::Rect onCanvas(const TexelRect& area, engine::Vec2 scale) {
    return {area.x0 / scale.x, area.y0 / scale.y, (area.x1 - area.x0) / scale.x,
            (area.y1 - area.y0) / scale.y};
}

// A framebuffer of its own to bake into, gone with the frame's last bake.
class BakeTarget {
public:
    BakeTarget(int width, int height) {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    ~BakeTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
    }
    BakeTarget(const BakeTarget&) = delete;
    BakeTarget& operator=(const BakeTarget&) = delete;

private:
    GLuint texture_ = 0, framebuffer_ = 0;
};

}  // namespace

size_t UiLayers::layerCount() const {
    return static_cast<size_t>(std::count_if(
        layers_.begin(), layers_.end(), [](const auto& entry) { return entry.second.slot.has_value(); }));
}

size_t UiLayers::texelCount() const {
    size_t texels = 0;
    for (const auto& [hash, layer] : layers_)
        if (layer.slot) texels += texelsOf(layer.area);
    return texels;
}

std::vector<UiQuad> UiLayers::compose(const PaintedUi& painted, engine::Vec2 canvas, int width, int height,
                                      UiBatch& batch, const UiBatch::PictureBinder& bindPicture) {
    ++frame_;
    const Target target{{static_cast<float>(width) / canvas.x, static_cast<float>(height) / canvas.y},
                        height};
    const std::vector<UiQuad>& quads = painted.quads;
    std::vector<UiQuad> composed;
    // Copies are made once the frame's layers are baked: a bake may make the atlas taller.
    std::vector<std::pair<size_t, const Layer*>> copies;
    bool baked = false;
    for (size_t i = 0; i < painted.widgetStarts.size(); ++i) {
        const size_t end = i + 1 < painted.widgetStarts.size() ? painted.widgetStarts[i + 1] : quads.size();
        const Run run{quads.data() + painted.widgetStarts[i], quads.data() + end};
        Layer* layer = track(run, target);
        if (layer && !layer->slot && layer->stillFrames >= kStillFrames)
            baked |= bake(*layer, run, target, batch, bindPicture);
        if (!layer || !layer->slot) {
            composed.insert(composed.end(), run.first, run.end);
            continue;
        }
        copies.emplace_back(composed.size(), layer);
        composed.emplace_back();
    }
    for (const auto& [at, layer] : copies) composed[at] = copyOf(*layer, target.scale);
    for (auto it = layers_.begin(); it != layers_.end();) {
        if (it->second.seen == frame_) {
            ++it;
            continue;
        }
        release(it->second);
        it = layers_.erase(it);
    }
    if (baked) batch.clear();
    return composed;
}

UiLayers::Layer* UiLayers::track(Run run, const Target& target) {
    if (std::any_of(run.first, run.end, [](const UiQuad& q) { return q.picture != nullptr; })) return nullptr;
    std::vector<float> look = lookOf(run.first, run.end, target.scale, target.height);
    Layer& layer = layers_[hashOf(look)];
    // A widget the same as one already drawn this frame, in the same place, is drawn as it is.
    if (layer.seen == frame_) return nullptr;
    layer.seen = frame_;
    if (layer.look == look) {
        ++layer.stillFrames;
        return &layer;
    }
    release(layer);
    layer.look = std::move(look);
    layer.stillFrames = 0;
    return &layer;
}

UiQuad UiLayers::copyOf(const Layer& layer, engine::Vec2 scale) const {
    const TexelRect& a = layer.area;
    const float x0 = static_cast<float>(layer.slot->x0), y0 = static_cast<float>(layer.slot->y0);
    const float w = static_cast<float>(UiLayerAtlas::kWidth), h = static_cast<float>(atlas_.height());
    UiQuad copy;
    copy.mode = QuadMode::Sprite;
    copy.rect = onCanvas(a, scale);
    // Layer rows run bottom up.
    copy.cell = {x0 / w, (y0 + static_cast<float>(a.y1 - a.y0)) / h,
                 (x0 + static_cast<float>(a.x1 - a.x0)) / w, y0 / h};
    copy.layer = atlas_.texture();
    return copy;
}

bool UiLayers::bake(Layer& layer, Run run, const Target& target, UiBatch& batch,
                    const UiBatch::PictureBinder& bindPicture) {
    const TexelRect area = pixelsOf(run.first, run.end, target.scale, target.height);
    const int width = area.x1 - area.x0, height = area.y1 - area.y0;
    const std::optional<TexelRect> slot = atlas_.place(width, height);
    if (!slot) return false;
    std::vector<uint8_t> pixels(texelsOf(area) * 4);
    {
        glActiveTexture(GL_TEXTURE0);
        BakeTarget bakeTarget(width, height);
        bindPicture(nullptr);
        batch.clear();
        for (const UiQuad* q = run.first; q != run.end; ++q) batch.add(*q);
        batch.draw(onCanvas(area, target.scale), bindPicture);
        // Read back and written into the atlas: a software rasteriser samples a texture it drew into more
        // slowly than one it was given.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    atlas_.write(*slot, width, height, pixels);
    layer.slot = slot;
    layer.area = area;
    bindPicture(nullptr);
    return true;
}

void UiLayers::release(Layer& layer) {
    if (!layer.slot) return;
    atlas_.release(*layer.slot);
    layer.slot.reset();
}

}  // namespace render
