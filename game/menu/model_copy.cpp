/*
 * Rebuilds a model as new objects, walking its tree depth first and passing each new copy down as
 * the parent of its children's copies. Only the mesh renderers are carried over; other components
 * are left behind.
 */
#include "game/menu/model_copy.h"

#include "platform/engine/mesh_renderer.h"

namespace game {
namespace {

engine::GameObject* copyInto(const engine::GameObject& model, engine::GameObject* parent) {
    engine::GameObject* copy = engine::GameObject::create(model.name(), parent);
    copy->setTag(model.tag());
    const engine::Transform& from = model.transform();
    // Local values keep each part in place relative to its copied parent.
    copy->transform().setLocalPosition(from.localPosition());
    copy->transform().setLocalRotation(from.localRotation());
    copy->transform().setLocalScale(from.localScale());
    // Renderers share the model's material, so repainting the model repaints its copies.
    for (const auto* renderer : model.getComponents<engine::MeshRenderer>()) {
        auto* drawn = copy->addComponent<engine::MeshRenderer>();
        drawn->shape = renderer->shape;
        drawn->material = renderer->material;
        drawn->castShadows = renderer->castShadows;
    }
    for (const engine::Transform* child : from.children()) {
        engine::GameObject* part = copyInto(child->gameObject(), copy);
        // Applied to children only: the root's own active state is not carried over.
        part->setActive(child->gameObject().activeSelf());
    }
    return copy;
}

}  // namespace

engine::GameObject* copyModel(const engine::GameObject& model) {
    return copyInto(model, nullptr);
}

}  // namespace game
