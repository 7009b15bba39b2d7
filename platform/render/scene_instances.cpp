#include "platform/render/scene_instances.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "platform/engine/game_object.h"

namespace render {
namespace {

struct Keyed {
    int order;
    engine::Shape shape;
    MeshDetail detail;
    engine::Pattern pattern;
    bool inSunBox;
    uint8_t lampPools;
    bool caster;
    bool moving;
    float distance;
    uint64_t stamp;
    Instance instance;
};

// Opaque shapes in the order of their values, then planes, the horizon, everything see-through and last the
// casters only the shadow map shows.
constexpr int kPlaneOrder = 100;
constexpr int kHorizonOrder = 101;
constexpr int kTransparentOrder = 200;
constexpr int kShadowOnlyOrder = 300;
// Below this radius an object's corners are close enough together to carry its lamp light.
constexpr float kLampPoolRadius = 2.5f;
// Objects whose sphere spans less of the view's height than this are drawn with their coarse mesh: at
// 720 rows, under 36 pixels across, where half the segments round an outline show no corners.
constexpr float kCoarseShare = 0.05f;
// The horizon ground's half width and its height, just under the levels' own ground.
constexpr float kHorizonHalf = 2000.0f;
constexpr float kHorizonHeight = -0.05f;
// How far the horizon ground reaches under the rim of a level's ground, so that no gap opens between them.
constexpr float kHorizonOverlap = 0.5f;
// A level plane lying within this of y = 0 is a level's ground.
constexpr float kGroundHeight = 0.1f;

int drawOrder(bool transparent, engine::Shape shape) {
    if (transparent) return kTransparentOrder + static_cast<int>(shape);
    return shape == engine::Shape::Plane ? kPlaneOrder : static_cast<int>(shape);
}

Instance instanceOf(const engine::MeshRenderer& renderer, const glm::mat4& model) {
    static const engine::Material fallback{"default", engine::Color::rgb(0.6f, 0.6f, 0.6f), false,
                                           engine::Pattern::Plain};
    const engine::Material& material = renderer.material ? *renderer.material : fallback;
    const engine::Color& c = material.color;
    float pattern = static_cast<float>(material.pattern);
    return {model, {c.r, c.g, c.b, c.a}, {pattern, material.emissive ? 1.0f : 0.0f, material.gloss, 0}};
}

// The x/z corners of a plane lying level at ground height with its sides along the world's axes.
std::optional<GroundRect> groundRect(const glm::mat4& model) {
    const glm::vec3 x(model[0]), z(model[2]);
    const float tilt = std::abs(x.y) + std::abs(x.z) + std::abs(z.x) + std::abs(z.y);
    if (std::abs(model[3].y) > kGroundHeight || tilt > 1e-4f * (std::abs(x.x) + std::abs(z.z)))
        return std::nullopt;
    const glm::vec2 centre(model[3].x, model[3].z), half(0.5f * std::abs(x.x), 0.5f * std::abs(z.z));
    return GroundRect{centre - half, centre + half};
}

float area(const GroundRect& rect) {
    const glm::vec2 size = rect.high - rect.low;
    return size.x * size.y;
}

// Whether a sphere overlaps the sun's orthographic box across the light (its depth is not limited: what lies
// beyond the far end is drawn unshadowed anyway).
bool inShadowBox(const glm::mat4& lightViewProj, glm::vec3 center, float radius) {
    const LightFootprint at = lightFootprint(lightViewProj, center, radius);
    return std::abs(at.center.x) < 1.0f + at.radius && std::abs(at.center.y) < 1.0f + at.radius;
}

bool sameGroup(const Keyed& a, const Keyed& b) {
    return a.order == b.order && a.detail == b.detail && a.pattern == b.pattern && a.inSunBox == b.inSunBox &&
           a.lampPools == b.lampPools;
}

}  // namespace

MeshDetail meshDetailFor(const CameraView& view, float radius, float distance) {
    // projection[1][1] turns a size at unit distance into a share of half the view's height.
    const float share = radius * view.projection[1][1] / std::max(distance, view.nearClip);
    return share < kCoarseShare ? MeshDetail::Coarse : MeshDetail::Full;
}

float boundingRadius(const glm::mat4& model) {
    float squared = glm::dot(glm::vec3(model[0]), glm::vec3(model[0])) +
                    glm::dot(glm::vec3(model[1]), glm::vec3(model[1])) +
                    glm::dot(glm::vec3(model[2]), glm::vec3(model[2]));
    return 0.5f * std::sqrt(squared);
}

LightFootprint lightFootprint(const glm::mat4& lightViewProj, glm::vec3 center, float radius) {
    const glm::vec4 at = lightViewProj * glm::vec4(center, 1.0f);
    const float across =
        glm::length(glm::vec3(lightViewProj[0][0], lightViewProj[1][0], lightViewProj[2][0]));
    return {glm::vec2(at), radius * across};
}

std::vector<Instance> horizonGround(const std::optional<GroundRect>& hole) {
    const glm::vec2 low(-kHorizonHalf), high(kHorizonHalf);
    const auto quad = [](glm::vec2 from, glm::vec2 to) {
        const glm::vec2 centre = 0.5f * (from + to), size = to - from;
        const glm::mat4 model = glm::translate(glm::mat4(1.0f), {centre.x, kHorizonHeight, centre.y}) *
                                glm::scale(glm::mat4(1.0f), {size.x, 1, size.y});
        return Instance{model, {0.36f, 0.55f, 0.27f, 1}, {0, 0, 0, 0}};
    };
    const glm::vec2 inner0 = hole ? glm::clamp(hole->low + kHorizonOverlap, low, high) : high;
    const glm::vec2 inner1 = hole ? glm::clamp(hole->high - kHorizonOverlap, low, high) : low;
    if (inner0.x >= inner1.x || inner0.y >= inner1.y) return {quad(low, high)};
    std::vector<Instance> quads;
    const auto add = [&](glm::vec2 from, glm::vec2 to) {
        if (from.x < to.x && from.y < to.y) quads.push_back(quad(from, to));
    };
    add(low, {high.x, inner0.y});
    add({low.x, inner1.y}, high);
    add({low.x, inner0.y}, {inner0.x, inner1.y});
    add({inner1.x, inner0.y}, {high.x, inner1.y});
    return quads;
}

void collectInstances(const engine::Engine& engine, const CameraView& view, float drawDistance,
                      const LightReach& reach, InstanceBatch& out) {
    Frustum frustum(view.viewProjection);
    std::vector<Keyed> keyed;
    // The widest level ground in view, under which the horizon ground is left out.
    std::optional<GroundRect> ground;
    for (engine::MeshRenderer* renderer : engine.findObjectsOfType<engine::MeshRenderer>()) {
        glm::mat4 model = renderer->transform().localToWorld();
        glm::vec3 center(model[3]);
        float radius = boundingRadius(model);
        if (radius <= 0.0f) continue;
        float distance = glm::distance(center, view.position) - radius;
        const bool inView = distance <= drawDistance && frustum.intersectsSphere(center, radius);
        const bool inSunBox = reach.shadows && inShadowBox(reach.lightViewProj, center, radius);
        if (!inView && !(inSunBox && renderer->castShadows && renderer->shape != engine::Shape::Plane))
            continue;
        Instance instance = instanceOf(*renderer, model);
        bool transparent = instance.color.a < 0.999f;
        const bool mayBeGround = inView && !transparent && renderer->shape == engine::Shape::Plane;
        const std::optional<GroundRect> rect = mayBeGround ? groundRect(model) : std::nullopt;
        if (rect && (!ground || area(*rect) > area(*ground))) ground = rect;
        const bool emissive = instance.params.y > 0.5f;
        const bool caster = renderer->castShadows && !transparent;
        const uint64_t stamp = renderer->transform().poseStamp();
        const MeshDetail detail = meshDetailFor(view, radius, distance + radius);
        if (!inView) {
            if (caster)
                keyed.push_back({kShadowOnlyOrder + static_cast<int>(renderer->shape), renderer->shape,
                                 detail, engine::Pattern::Plain, true, 0, true, stamp > reach.stillUpTo,
                                 distance, stamp, instance});
            continue;
        }
        keyed.push_back(
            {drawOrder(transparent, renderer->shape), renderer->shape, detail,
             static_cast<engine::Pattern>(static_cast<int>(instance.params.x)), inSunBox,
             !emissive && radius >= kLampPoolRadius ? reach.lamps.reachOf(center, radius) : uint8_t(0),
             caster, caster && stamp > reach.stillUpTo, distance, stamp, instance});
    }
    for (const Instance& quad : horizonGround(ground))
        keyed.push_back({kHorizonOrder, engine::Shape::Plane, MeshDetail::Full, engine::Pattern::Plain,
                         reach.shadows, reach.lamps.reachOf(glm::vec3(0), 1e6f), false, false, 0.0f, 0,
                         quad});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.order, a.detail, a.pattern, b.inSunBox, a.lampPools, b.caster, b.moving,
                        a.distance) < std::tie(b.order, b.detail, b.pattern, a.inSunBox, b.lampPools,
                                               a.caster, a.moving, b.distance);
    });
    out.instances.clear();
    out.stamps.clear();
    out.groups.clear();
    for (size_t i = 0; i < keyed.size(); ++i) {
        const Keyed& entry = keyed[i];
        if (i == 0 || !sameGroup(entry, keyed[i - 1])) {
            InstanceGroup group;
            group.shape = entry.shape;
            group.detail = entry.detail;
            group.pattern = entry.pattern;
            group.transparent = entry.order >= kTransparentOrder && entry.order < kShadowOnlyOrder;
            group.flat = entry.shape == engine::Shape::Plane || entry.order == kHorizonOrder;
            group.inSunBox = entry.inSunBox;
            group.lampPools = entry.lampPools;
            group.shadowOnly = entry.order >= kShadowOnlyOrder;
            group.first = static_cast<int>(out.instances.size());
            out.groups.push_back(group);
        }
        out.groups.back().count += 1;
        if (entry.caster) out.groups.back().casters += 1;
        if (entry.moving) out.groups.back().moving += 1;
        out.instances.push_back(entry.instance);
        out.stamps.push_back(entry.stamp);
    }
}

int InstanceBatch::drawnCount() const {
    int count = 0;
    for (const InstanceGroup& group : groups)
        if (!group.shadowOnly) count += group.count;
    return count;
}

}  // namespace render
