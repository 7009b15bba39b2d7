#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/render/offscreen_target.h"
#include "platform/render/scene_instances.h"

namespace render {

/// The sun's shadow map kept from frame to frame. What stands still is drawn into it only when the light's
/// box moves or the still casters in it change (one comes, goes or moves); what moves is drawn into the same
/// map each frame, after the texels it may cover are saved into a patch the size of that footprint, and the
/// next frame puts them back before it draws the moving casters again. One map of the whole box and a small
/// patch, where a second map for the moving casters would cost as much memory as the first. A caster counts
/// as moving while its pose stamp is above `stillUpTo()`.
class ShadowCache {
public:
    /// Sizes the map (see ShadowMap::ensure); a new size or filter draws the still casters again.
    void ensure(int size, bool soft);
    /// The map (a 1x1 one while shadows are off), for a sampler that needs a texture anyway.
    GLuint texture() const { return map_.texture(); }
    /// Pose stamps up to this one belong to casters that have stood still since the map was last drawn.
    uint64_t stillUpTo() const { return stillUpTo_; }

    /// Brings the map up to this frame and returns the depth texture to look shadows up in. `draw(moving)`
    /// draws the moving casters, or the still ones, into the bound map.
    template <class DrawCasters>
    GLuint update(const glm::mat4& lightViewProj, const InstanceBatch& batch, DrawCasters draw) {
        const uint64_t still = stillSignature(lightViewProj, batch);
        if (!drawn_ || still != signature_) {
            map_.bindForDrawing();
            glClear(GL_DEPTH_BUFFER_BIT);
            draw(false);
            signature_ = still;
            drawn_ = true;
            // Whatever has a pose now and keeps it from here on counts as still next time.
            stillUpTo_ = newestStamp(batch);
        } else {
            map_.copyFrom(patch_, {0, 0, saved_.x1 - saved_.x0, saved_.y1 - saved_.y0}, saved_.x0, saved_.y0);
        }
        saved_ = {};
        if (!hasMoving(batch)) return map_.texture();
        saved_ = movingFootprint(lightViewProj, batch, map_.size());
        patch_.ensure(std::max({patch_.size(), saved_.x1 - saved_.x0, saved_.y1 - saved_.y0}), false);
        patch_.copyFrom(map_, saved_, 0, 0);
        map_.bindForDrawing();
        draw(true);
        return map_.texture();
    }

private:
    static uint64_t stillSignature(const glm::mat4& lightViewProj, const InstanceBatch& batch);
    static uint64_t newestStamp(const InstanceBatch& batch);
    static bool hasMoving(const InstanceBatch& batch);
    /// The texels of a map of `size` that the moving casters can cover.
    static TexelRect movingFootprint(const glm::mat4& lightViewProj, const InstanceBatch& batch, int size);

    ShadowMap map_;
    /// What the moving casters drew over, as it was before they did: the map's `saved_` texels, from the
    /// patch's corner.
    ShadowMap patch_;
    TexelRect saved_;
    uint64_t signature_ = 0;
    uint64_t stillUpTo_ = std::numeric_limits<uint64_t>::max();
    bool drawn_ = false;
};

}  // namespace render
