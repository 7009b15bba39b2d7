#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/offscreen_target.h"
#include "platform/render/ui_batch.h"
#include "platform/render/ui_layer_atlas.h"
#include "platform/render/ui_painter.h"

namespace render {

/// Widgets that look the same frame after frame are drawn once into a texture of their own, a layer, and from
/// then on copied from it texel for texel: on a software rasteriser that costs far less than filtering their
/// sprites and glyphs or shading their frames again. A widget is baked once it has looked the same for
/// `kStillFrames` frames; its layer goes the first frame it looks different or is not drawn. Widgets showing
/// pictures made at run time are always drawn as they are, and so is what finds no room in the layers' atlas.
class UiLayers {
public:
    static constexpr int kStillFrames = 30;

    UiLayers() = default;
    UiLayers(const UiLayers&) = delete;
    UiLayers& operator=(const UiLayers&) = delete;

    /// The frame's quads with the run of each baked widget replaced by one quad copying its layer, for a
    /// canvas stretched over a framebuffer of `width` x `height`. Baking draws with `batch` (left cleared),
    /// the atlases bound as `batch` expects them, and leaves framebuffer 0 bound.
    std::vector<UiQuad> compose(const PaintedUi& painted, engine::Vec2 canvas, int width, int height,
                                UiBatch& batch, const UiBatch::PictureBinder& bindPicture);
    /// Layers baked and kept.
    size_t layerCount() const;
    /// Texels they hold.
    size_t texelCount() const;
    /// Rows of the atlas texture that holds them.
    int atlasRows() const { return atlas_.height(); }

private:
    struct Layer {
        std::vector<float> look;
        uint64_t seen = 0;
        int stillFrames = 0;
        /// Where it is kept in the atlas, once baked.
        std::optional<TexelRect> slot;
        /// Where it goes, in framebuffer pixels.
        TexelRect area;
    };
    struct Run {
        const UiQuad* first;
        const UiQuad* end;
    };
    /// Where the widgets' quads are drawn.
    struct Target {
        engine::Vec2 scale;
        int height;
    };
    /// The layer of a run, made or found; null where the run is drawn as it is.
    Layer* track(Run run, const Target& target);
    /// Draws a run into its layer; false where the atlas has no room for it.
    bool bake(Layer& layer, Run run, const Target& target, UiBatch& batch,
              const UiBatch::PictureBinder& bindPicture);
    void release(Layer& layer);
    /// The quad copying a baked layer.
    UiQuad copyOf(const Layer& layer, engine::Vec2 scale) const;

    std::unordered_map<uint64_t, Layer> layers_;
    UiLayerAtlas atlas_;
    uint64_t frame_ = 0;
};

}  // namespace render
