#include "platform/render/ui_layer_atlas.h"

#include <algorithm>

namespace render {

std::optional<TexelRect> UiLayerAtlas::place(int width, int height) {
    if (width <= 0 || height <= 0 || width > kWidth || height > kHeight) return std::nullopt;
    std::optional<TexelRect> slot;
    auto fits = [&](const TexelRect& r) { return r.x1 - r.x0 >= width && r.y1 - r.y0 >= height; };
    if (auto it = std::find_if(freed_.begin(), freed_.end(), fits); it != freed_.end()) {
        slot = *it;
        freed_.erase(it);
    }
    for (Shelf& shelf : shelves_) {
        if (slot) break;
        if (shelf.height < height || shelf.x + width > kWidth) continue;
        slot = TexelRect{shelf.x, shelf.y, shelf.x + width, shelf.y + shelf.height};
        shelf.x += width;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (!slot && top + height <= kHeight) {
        shelves_.push_back({top, height, width});
        slot = TexelRect{0, top, width, top + height};
    }
    if (!slot) return std::nullopt;
    if (!texture_)
        texture_ =
            std::make_unique<Texture>(kWidth, kHeight, 4, std::vector<uint8_t>(), Texture::Filter::Nearest);
    ++used_;
    return slot;
}

void UiLayerAtlas::release(const TexelRect& slot) {
    freed_.push_back(slot);
    if (--used_ > 0) return;
    shelves_.clear();
    freed_.clear();
    texture_.reset();
}

void UiLayerAtlas::write(const TexelRect& slot, int width, int height, const std::vector<uint8_t>& pixels) {
    texture_->update(slot.x0, slot.y0, width, height, pixels);
}

}  // namespace render
