#include "platform/render/picture_textures.h"

namespace render {

void PictureTextures::bind(const std::shared_ptr<const engine::Texture>& picture, int unit) {
    Uploaded& slot = uploaded_[picture.get()];
    // A picture freed and another made at the same address must not reuse the old upload.
    if (!slot.texture || slot.revision != picture->revision() || slot.source.lock() != picture) {
        slot.texture = std::make_unique<Texture>(picture->width(), picture->height(), 4, picture->pixels());
        slot.revision = picture->revision();
        slot.source = picture;
    }
    slot.texture->bind(unit);
}

void PictureTextures::prune() {
    std::erase_if(uploaded_, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace render
