#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/transform.h"
#include "platform/engine/using_engine.h"

namespace engine {

class Engine;

/// A named, tagged object in a scene with a transform and owned components.
class GameObject : public Object {
public:
    /// Creates an object in the scene being built, or the active scene; under `parent` when given.
    static GameObject* create(std::string name, GameObject* parent = nullptr);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const;
    /// Re-parents keeping local values; the object joins the parent's scene.
    void setParent(GameObject* parent);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates; steps of this object and its children follow at once.
    void setActive(bool active);

    /// Adds a component; outside a scene build its creation step runs at once when the object is active.
    /// The component is made while the object's engine is the current one.
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                      "a component pool block has plain alignment");
        UsingEngine madeIn(engine());
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->steps_ = perFrameStepsOf<T>();
        T* raw = component.get();
        attach(std::move(component));
        return raw;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        return found;
    }
    /// First component of type T on this object or below it.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = getComponent<T>()) return own;
        for (Transform* child : transform_.children())
            if (T* found = child->gameObject().getComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Child by name, or by a path of names "a/b/c".
    GameObject* findChild(std::string_view path) const;
    /// Child at an index, or null.
    GameObject* childAt(size_t index) const;

    /// Which scene holds the object: a build index, or kPersistentScene.
    int sceneHandle() const { return scene_; }
    /// The engine the object lives in.
    Engine& engine() const { return *engine_; }

private:
    friend class Engine;
    explicit GameObject(std::string name) : name_(std::move(name)) {}
    void attach(std::unique_ptr<Component> component);
    void refreshActive(bool parentActive);
    void setSceneRecursive(int scene);

    Engine* engine_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dying_ = false;
    int scene_ = 0;
    // Creation order and place in the engine's list of objects.
    uint64_t order_ = 0;
    ListSlot slot_ = kNotListed;
};

inline Engine& Component::engine() const {
    return owner_->engine();
}

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

/// Scene handle of objects that survive scene loads.
inline constexpr int kPersistentScene = -2;

}  // namespace engine
