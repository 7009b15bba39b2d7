/*
 * Works out when the still casters must be drawn again and which texels the moving ones can touch.
 * update compares stillSignature with the last one, and saves and restores the rectangle from
 * movingFootprint. Both rely on each group listing its moving casters first and its still ones
 * after them.
 */
#include "platform/render/shadow_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/render/baked_cache.h"

namespace render {
namespace {

// Texels added around a moving caster's disc for the rasteriser's rounding.
constexpr float kFootprintMargin = 2.0f;

}  // namespace

void ShadowCache::ensure(int size, bool soft) {
    const int before = map_.size();
    map_.ensure(size, soft);
    if (map_.size() != before) drawn_ = false;
}

uint64_t ShadowCache::stillSignature(const glm::mat4& lightViewProj, const InstanceBatch& batch) {
    uint64_t hash = hashBytes(&lightViewProj, sizeof lightViewProj, 1469598103934665603ull);
    for (const InstanceGroup& group : batch.groups) {
        if (!group.castsIntoMap()) continue;
        // With first 10, moving 2 and casters 5, instances 10 and 11 move and 12 to 14 are hashed
        // here.
        for (int i = group.first + group.moving; i < group.first + group.casters; ++i) {
            const auto at = static_cast<size_t>(i);
            hash = hashBytes(&batch.stamps[at], sizeof(uint64_t), hash);
            hash = hashBytes(&batch.instances[at].model[3], sizeof(glm::vec4), hash);
        }
    }
    return hash;
}

uint64_t ShadowCache::newestStamp(const InstanceBatch& batch) {
    // On an empty range max_element gives the end, which must not be read.
    return batch.stamps.empty() ? 0 : *std::max_element(batch.stamps.begin(), batch.stamps.end());
}

bool ShadowCache::hasMoving(const InstanceBatch& batch) {
    return std::any_of(batch.groups.begin(), batch.groups.end(),
                       [](const InstanceGroup& g) { return g.castsIntoMap() && g.moving > 0; });
}

TexelRect ShadowCache::movingFootprint(const glm::mat4& lightViewProj, const InstanceBatch& batch, int size) {
    // Starts inside out so that discs within the map set both corners; update asks hasMoving
    // first, so at least one disc is there.
    glm::vec2 low(1.0f), high(-1.0f);
    for (const InstanceGroup& group : batch.groups) {
        if (!group.castsIntoMap()) continue;
        for (int i = group.first; i < group.first + group.moving; ++i) {
            const glm::mat4& model = batch.instances[static_cast<size_t>(i)].model;
            const LightFootprint disc = lightFootprint(lightViewProj, glm::vec3(model[3]), boundingRadius(model));
            low = glm::min(low, disc.center - disc.radius);
            high = glm::max(high, disc.center + disc.radius);
        }
    }
    const float side = static_cast<float>(size);
    const auto texel = [side](float ndc, float margin) {
        // In a map of 1024, ndc 0 is texel 512: the low edge becomes 510 and the high one 515,
        // which is exclusive.
        return static_cast<int>(std::clamp((ndc * 0.5f + 0.5f) * side + margin, 0.0f, side));
    };
    return {texel(low.x, -kFootprintMargin), texel(low.y, -kFootprintMargin),
            texel(high.x, kFootprintMargin + 1.0f), texel(high.y, kFootprintMargin + 1.0f)};
}

}  // namespace render
