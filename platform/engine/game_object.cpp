/*
 * Keeps the object tree consistent. Parent links live in the transforms, while each object caches
 * its scene and whether it is active in the hierarchy. Re-parenting and activation push that
 * cached state down the subtree, so reading it needs no climb to the root. The object's engine
 * creates objects and is told of attached components and activation changes.
 */
#include "platform/engine/game_object.h"

#include "platform/engine/engine.h"

namespace engine {

GameObject* GameObject::create(std::string name, GameObject* parent) {
    // A child belongs to its parent's engine, whichever engine was made last.
    Engine& engine = parent ? parent->engine() : Engine::current();
    return engine.createObject(std::move(name), parent);
}

GameObject* GameObject::parent() const {
    Transform* p = transform_.parent();
    return p ? &p->gameObject() : nullptr;
}

// The link and scene change before refreshActive, so its callbacks see the new place. Detaching
// with null keeps the former scene, and a root counts as having an active parent.
void GameObject::setParent(GameObject* parent) {
    transform_.setParent(parent ? &parent->transform_ : nullptr);
    if (parent) setSceneRecursive(parent->scene_);
    refreshActive(parent ? parent->activeInHierarchy_ : true);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    GameObject* p = parent();
    refreshActive(p ? p->activeInHierarchy_ : true);
}

// Enabling an object under an inactive parent leaves `now` false, so no notification goes out.
void GameObject::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        engine().activationChanged(*this, now);
    }
    // A callback may re-parent children, so walk a copy.
    std::vector<Transform*> children = transform_.children();
    // Reads the member, not `now`, because the notification may have changed it.
    for (Transform* child : children) child->gameObject().refreshActive(activeInHierarchy_);
}

void GameObject::setSceneRecursive(int scene) {
    scene_ = scene;
    for (Transform* child : transform_.children()) child->gameObject().setSceneRecursive(scene);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    // The owner comes first: the component reaches its engine through it.
    component->owner_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    engine().componentAttached(raw);
}

GameObject* GameObject::findChild(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : transform_.children()) {
        GameObject& object = child->gameObject();
        if (object.name() != head || object.destroyRequested()) continue;
        if (slash == std::string_view::npos) return &object;
        // For "a/b", a child "a" without a "b" does not end the search; a later sibling also named
        // "a" is tried.
        if (GameObject* found = object.findChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* GameObject::childAt(size_t index) const {
    Transform* child = transform_.child(index);
    return child ? &child->gameObject() : nullptr;
}

}  // namespace engine
