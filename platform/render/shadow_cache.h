#pragma once

#include <cstdint>
#include <limits>

#include "platform/render/offscreen_target.h"
#include "platform/render/scene_instances.h"

namespace render {

/// The sun's shadow map kept from frame to frame. What stands still is drawn into it only when the light's
/// box moves or the still casters in it change (one comes, goes or moves); what moves is drawn each frame
/// over a copy of it, which is mended from the still map only where the moving casters were drawn the frame
/// before. A caster counts as moving while its pose stamp is above `stillUpTo()`.
class ShadowCache {
public:
    /// Sizes both maps (see ShadowMap::ensure); a new size or filter draws the still casters again.
    void ensure(int size, bool soft);
    /// The still casters' map (a 1x1 one while shadows are off), for a sampler that needs a texture anyway.
    GLuint stillTexture() const { return still_.texture(); }
    /// Pose stamps up to this one belong to casters that have stood still since the map was last drawn.
    uint64_t stillUpTo() const { return stillUpTo_; }

    /// Brings the map up to this frame and returns the depth texture to look shadows up in. `draw(moving)`
    /// draws the moving casters, or the still ones, into the bound map.
    template <class DrawCasters>
    GLuint update(const glm::mat4& lightViewProj, const InstanceBatch& batch, DrawCasters draw) {
        const uint64_t still = stillSignature(lightViewProj, batch);
        if (!drawn_ || still != signature_) {
            drawInto(still_, false, draw);
            signature_ = still;
            drawn_ = true;
            // Whatever has a pose now and keeps it from here on counts as still next time.
            stillUpTo_ = newestStamp(batch);
            stale_ = {0, 0, still_.size(), still_.size()};
        }
        if (!hasMoving(batch)) return still_.texture();
        moving_.copyFrom(still_, stale_);
        stale_ = movingFootprint(lightViewProj, batch, moving_.size());
        drawInto(moving_, true, draw);
        return moving_.texture();
    }

private:
    template <class DrawCasters>
    void drawInto(const ShadowMap& map, bool moving, DrawCasters& draw) {
        map.bindForDrawing();
        if (!moving) glClear(GL_DEPTH_BUFFER_BIT);
        draw(moving);
    }
    static uint64_t stillSignature(const glm::mat4& lightViewProj, const InstanceBatch& batch);
    static uint64_t newestStamp(const InstanceBatch& batch);
    static bool hasMoving(const InstanceBatch& batch);
    /// The texels of a map of `size` that the moving casters can cover.
    static TexelRect movingFootprint(const glm::mat4& lightViewProj, const InstanceBatch& batch, int size);

    ShadowMap still_, moving_;
    /// Where the moving map differs from the still one.
    TexelRect stale_;
    uint64_t signature_ = 0;
    uint64_t stillUpTo_ = std::numeric_limits<uint64_t>::max();
    bool drawn_ = false;
};

}  // namespace render
