/*
 * Shares one texture among many rectangles, packing them with a skyline: a list of spans, sorted
 * by x, that say how far down each stretch of columns is taken. place() hands out a slot and makes
 * the texture tall enough, write() fills it and release() gives it back. Released slots are reused
 * whole, and when the last one in use returns, the texture and the skyline start over.
 */
#include "platform/render/ui_layer_atlas.h"

#include <algorithm>

namespace render {

std::optional<TexelRect> UiLayerAtlas::place(int width, int height) {
    if (width <= 0 || height <= 0 || width > kWidth || height > kHeight) return std::nullopt;
    std::optional<TexelRect> slot;
    auto fits = [&](const TexelRect& r) { return r.x1 - r.x0 >= width && r.y1 - r.y0 >= height; };
    // Takes the first freed slot that is large enough, whole. The slot can thus be larger than
    // asked for, which is why write() gets the picture's size separately.
    if (auto it = std::find_if(freed_.begin(), freed_.end(), fits); it != freed_.end()) {
        slot = *it;
        freed_.erase(it);
    } else if ((slot = lowest(width, height))) {
        raise(*slot);
    }
    if (!slot) return std::nullopt;
    reach(slot->y1);
    ++used_;
    return slot;
}

// Freed slots are neither joined nor taken off the skyline; that space becomes one piece again
// only when used_ reaches zero. The texture goes then too, so write() needs a new place() first.
void UiLayerAtlas::release(const TexelRect& slot) {
    freed_.push_back(slot);
    if (--used_ > 0) return;
    startOver();
}

void UiLayerAtlas::write(const TexelRect& slot, int width, int height, const std::vector<uint8_t>& pixels) {
    texture_->update(slot.x0, slot.y0, width, height, pixels);
}

void UiLayerAtlas::startOver() {
    skyline_ = {{0, kWidth, 0}};
    freed_.clear();
    texture_.reset();
    height_ = 0;
}

std::optional<TexelRect> UiLayerAtlas::lowest(int width, int height) const {
    std::optional<TexelRect> best;
    // Tries each span's left end; the rectangle rests on the deepest span beneath it. Being sorted
    // by x, the spans let the loop stop at the first that would pass the right edge. Equal heights
    // keep the leftmost.
    for (size_t i = 0; i < skyline_.size() && skyline_[i].x + width <= kWidth; ++i) {
        const int x = skyline_[i].x;
        int top = 0;
        for (size_t j = i; j < skyline_.size() && skyline_[j].x < x + width; ++j)
            top = std::max(top, skyline_[j].top);
        if (top + height <= kHeight && (!best || top < best->y0))
            best = TexelRect{x, top, x + width, top + height};
    }
    return best;
}

void UiLayerAtlas::raise(const TexelRect& placed) {
    // The rectangle's columns become one span at its lower edge, and older spans keep only what
    // sticks out on either side. Gaps it leaves above itself are no longer offered.
    std::vector<Span> next{{placed.x0, placed.x1 - placed.x0, placed.y1}};
    for (const Span& span : skyline_) {
        const int end = span.x + span.width;
        // What is left of the span on either side of the rectangle.
        if (span.x < placed.x0) next.push_back({span.x, std::min(end, placed.x0) - span.x, span.top});
        const int right = std::max(span.x, placed.x1);
        if (end > right) next.push_back({right, end - right, span.top});
    }
    std::sort(next.begin(), next.end(), [](const Span& a, const Span& b) { return a.x < b.x; });
    skyline_ = std::move(next);
}

void UiLayerAtlas::reach(int rows) {
    if (texture_ && rows <= height_) return;
    // Rounds up to a multiple of kRowStep, capped at kHeight, so that a few more rows don't mean a
    // new texture each time.
    const int grown = std::min(kHeight, (rows + kRowStep - 1) / kRowStep * kRowStep);
    auto taller =
        std::make_unique<Texture>(kWidth, grown, 4, std::vector<uint8_t>(), Texture::Filter::Nearest);
    // Old rows keep their place, so slots already handed out stay valid, but the Texture object is
    // replaced: fetch it again after place().
    if (texture_) texture_->copyInto(*taller, kWidth, height_);
    texture_ = std::move(taller);
    height_ = grown;
}

}  // namespace render
