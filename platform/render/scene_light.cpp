#include "platform/render/scene_light.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/point_light.h"

namespace render {
namespace {

using engine::Vec3;

// The sun stands behind and to the left of a view down +Z; the moon is a faint blue stand-in at night.
const Vec3 kSunColor{0.72f, 0.69f, 0.62f};
const Vec3 kSkyAmbient{0.36f, 0.41f, 0.5f};
const Vec3 kGroundAmbient{0.3f, 0.28f, 0.25f};
const Vec3 kMoonColor{0.1f, 0.12f, 0.18f};
const Vec3 kNightSkyAmbient{0.12f, 0.14f, 0.2f};
const Vec3 kNightGroundAmbient{0.08f, 0.08f, 0.09f};

// The sun's box moves in steps of this many texels: shadow edges stand still while the camera moves, and the
// still scenery is drawn into the map again only when the box has moved a step.
constexpr float kShadowStepTexels = 64.0f;
// The light looks at the focus from this far back along its direction, and sees this far.
constexpr float kSunBack = 150.0f;
constexpr float kSunDepth = 300.0f;
// The sun's box lies at least this share of its range ahead along the view, at most this many times the
// camera's height and never farther than this (metres).
constexpr float kSunFocusNearest = 0.45f;
constexpr float kSunFocusHeights = 2.0f;
constexpr float kSunFocusFarthest = 120.0f;

}  // namespace

Vec3 sunFocus(const CameraView& view, float range) {
    const float nearest = range * kSunFocusNearest;
    const float farthest = std::max(nearest, std::min(kSunFocusFarthest, kSunFocusHeights * view.position.y));
    const std::optional<float> ground = groundDistance(view);
    return view.position + view.forward * (ground ? std::clamp(*ground, nearest, farthest) : nearest);
}

glm::mat4 sunViewProjection(Vec3 focus, float range, int mapSize) {
    const glm::mat4 turn = glm::lookAt(Vec3(0.0f), kSunDirection, Vec3(0, 1, 0));
    const float step = 2.0f * range / static_cast<float>(mapSize) * kShadowStepTexels;
    // Depth is stepped as well: a box that slid along the light would change the matrix every frame.
    const Vec3 at = glm::round(Vec3(turn * glm::vec4(focus, 1.0f)) / step) * step;
    const glm::mat4 lightView = glm::translate(glm::mat4(1.0f), Vec3(-at.x, -at.y, -at.z - kSunBack)) * turn;
    return glm::ortho(-range, range, -range, range, 1.0f, kSunDepth) * lightView;
}

SceneLighting sceneLighting(engine::Color sky) {
    float luma = 0.3f * sky.r + 0.59f * sky.g + 0.11f * sky.b;
    float t = std::clamp((luma - 0.12f) / 0.3f, 0.0f, 1.0f);
    float daylight = t * t * (3 - 2 * t);
    return {glm::mix(kMoonColor, kSunColor, daylight), glm::mix(kNightSkyAmbient, kSkyAmbient, daylight),
            glm::mix(kNightGroundAmbient, kGroundAmbient, daylight), daylight};
}

LampSet nearestLamps(const engine::Engine& engine, Vec3 focus, int count, float reach) {
    struct Candidate {
        float distance;
        const engine::PointLight* light;
        Vec3 position;
    };
    std::vector<Candidate> candidates;
    bool anyLit = false;
    for (const engine::PointLight* light : engine.findObjectsOfType<engine::PointLight>()) {
        Vec3 at = light->transform().position();
        float distance = glm::distance(at, focus);
        if (light->intensity <= 0) continue;
        anyLit = true;
        if (distance - light->range < reach) candidates.push_back({distance, light, at});
    }
    const size_t kept = std::min(candidates.size(), static_cast<size_t>(std::clamp(count, 0, kMaxLamps)));
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(kept),
                      candidates.end(),
                      [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    LampSet set;
    set.inScene = anyLit;
    for (size_t i = 0; i < kept; ++i) {
        const engine::PointLight& light = *candidates[i].light;
        set.positions[i] =
            engine::Vec4(candidates[i].position, 1.0f / std::max(light.range * light.range, 1e-4f));
        set.ranges[i] = light.range;
        set.colors[i] = engine::Vec4(light.color.r, light.color.g, light.color.b, 0) * light.intensity;
        ++set.count;
    }
    return set;
}

uint8_t LampSet::reachOf(Vec3 center, float radius) const {
    uint8_t bits = 0;
    for (int i = 0; i < count; ++i)
        if (glm::distance(Vec3(positions[i]), center) < radius + ranges[i])
            bits |= static_cast<uint8_t>(1u << i);
    return bits;
}

}  // namespace render
