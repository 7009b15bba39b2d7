#include "platform/render/scene_instances.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/game_object.h"

namespace render {
namespace {

struct Keyed {
    int order;
    engine::Shape shape;
    engine::Pattern pattern;
    bool caster;
    float distance;
    Instance instance;
};

// Opaque shapes in the order of their values, then planes, the horizon and everything see-through.
constexpr int kPlaneOrder = 100;
constexpr int kHorizonOrder = 101;
constexpr int kTransparentOrder = 200;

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

// The sphere around a unit shape under `model`.
float boundingRadius(const glm::mat4& model) {
    float squared = glm::dot(glm::vec3(model[0]), glm::vec3(model[0])) +
                    glm::dot(glm::vec3(model[1]), glm::vec3(model[1])) +
                    glm::dot(glm::vec3(model[2]), glm::vec3(model[2]));
    return 0.5f * std::sqrt(squared);
}

}  // namespace

Instance horizonGround() {
    glm::mat4 model =
        glm::translate(glm::mat4(1.0f), {0, -0.05f, 0}) * glm::scale(glm::mat4(1.0f), {4000, 1, 4000});
    return {model, {0.36f, 0.55f, 0.27f, 1}, {0, 0, 0, 0}};
}

void collectInstances(const engine::Engine& engine, const CameraView& view, float drawDistance,
                      InstanceBatch& out) {
    Frustum frustum(view.viewProjection);
    std::vector<Keyed> keyed;
    keyed.push_back(
        {kHorizonOrder, engine::Shape::Plane, engine::Pattern::Plain, false, 0.0f, horizonGround()});
    for (engine::MeshRenderer* renderer : engine.findObjectsOfType<engine::MeshRenderer>()) {
        glm::mat4 model = renderer->transform().localToWorld();
        glm::vec3 center(model[3]);
        float radius = boundingRadius(model);
        float distance = glm::distance(center, view.position) - radius;
        if (radius <= 0.0f || distance > drawDistance || !frustum.intersectsSphere(center, radius)) continue;
        Instance instance = instanceOf(*renderer, model);
        bool transparent = instance.color.a < 0.999f;
        keyed.push_back({drawOrder(transparent, renderer->shape), renderer->shape,
                         static_cast<engine::Pattern>(static_cast<int>(instance.params.x)),
                         renderer->castShadows && !transparent, distance, instance});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.pattern != b.pattern) return a.pattern < b.pattern;
        if (a.caster != b.caster) return a.caster;
        return a.distance < b.distance;
    });
    out.instances.clear();
    out.groups.clear();
    for (size_t i = 0; i < keyed.size(); ++i) {
        const Keyed& entry = keyed[i];
        if (i == 0 || entry.order != keyed[i - 1].order || entry.pattern != keyed[i - 1].pattern) {
            out.groups.push_back({entry.shape, entry.pattern, entry.order >= kTransparentOrder,
                                  entry.shape == engine::Shape::Plane || entry.order == kHorizonOrder,
                                  static_cast<int>(out.instances.size()), 0, 0});
        }
        out.groups.back().count += 1;
        if (entry.caster) out.groups.back().casters += 1;
        out.instances.push_back(entry.instance);
    }
}

}  // namespace render
