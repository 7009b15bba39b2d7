#pragma once

#include <memory>
#include <unordered_map>

#include "platform/engine/texture.h"
#include "platform/render/texture.h"

namespace render {

/// The GL textures of pictures made at run time (downloaded ones), uploaded once per content and let go
/// once nothing holds the picture any more.
class PictureTextures {
public:
    /// Binds the picture's texture to a texture unit, uploading it first when it is new or has changed.
    void bind(const std::shared_ptr<const engine::Texture>& picture, int unit);
    /// Drops the textures whose pictures are gone.
    void prune();

private:
    struct Uploaded {
        std::weak_ptr<const engine::Texture> source;
        unsigned revision = 0;
        std::unique_ptr<Texture> texture;
    };
    std::unordered_map<const engine::Texture*, Uploaded> uploaded_;
};

}  // namespace render
