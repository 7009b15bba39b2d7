/*
 * Shortcuts for building scenes in code, where shape starts from empty and adds a mesh renderer.
 */
#include "platform/engine/scene_builder.h"

namespace engine::build {

GameObject* empty(std::string name, GameObject* parent, Vec3 position) {
    GameObject* object = GameObject::create(std::move(name), parent);
    object->transform().setLocalPosition(position);
    return object;
}

GameObject* shape(std::string name, GameObject* parent, Shape kind, Vec3 position, Vec3 size,
                  MaterialRef material, Vec3 eulerDegrees) {
    GameObject* object = empty(std::move(name), parent, position);
    object->transform().setLocalEulerAngles(eulerDegrees);
    // Size is stored as scale, so it also stretches whatever is later parented under this object.
    object->transform().setLocalScale(size);
    auto* renderer = object->addComponent<MeshRenderer>();
    renderer->shape = kind;
    renderer->material = std::move(material);
    return object;
}

}  // namespace engine::build
