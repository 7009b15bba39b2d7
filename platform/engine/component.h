#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/engine/object.h"
#include "platform/engine/ordered_slots.h"
#include "platform/engine/routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class Collider;
struct Collision;

/// Behaviour attached to a game object; the engine calls its steps.
class Component : public Object {
public:
    ~Component() override = default;

    /// Components are made in the pool of their size (componentBlocks(), kComponentsPooled), so that the many
    /// components of one type in a scene lie together and a frame's walk over them reads memory in order.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    /// The engine this component's object lives in.
    Engine& engine() const;

    /// Switched-off components get no per-frame steps (cameras, widgets).
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    /// Creation step: once, when the object is first active (after the whole scene is built).
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Start step: once, before the first per-frame step.
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    /// Fixed step of 0.02 s game time, before physics.
    virtual void fixedUpdate() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    /// Pointer pressed on / released from this object's widget.
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}
    virtual void onDestroy() {}

    /// Starts a routine owned by this component; it runs to its first wait at once.
    void startRoutine(Routine routine);
    /// Stops every routine this component started.
    void stopAllRoutines();

    template <class T>
    T* getComponent() const;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool dying_ = false;
    bool hasRoutines_ = false;
    // Which of fixedUpdate, update and lateUpdate (bits 0, 1, 2) the type has its own code for.
    uint8_t steps_ = 0b111;
    // Creation order, and the places in the engine's lists: every component, the start queue, and the lists
    // of the three per-frame steps.
    uint64_t order_ = 0;
    ListSlot slots_[5] = {kNotListed, kNotListed, kNotListed, kNotListed, kNotListed};
};

/// The per-frame steps (bits of Component::steps_) a component type has its own code for: the engine lists a
/// component only for those. A step the type hides from the engine's view counts as its own.
template <class T>
constexpr uint8_t perFrameStepsOf() {
    using Step = void (Component::*)();
    constexpr bool inheritsFixed = requires {
        requires std::is_same_v<decltype(&T::fixedUpdate), Step>;
    };
    constexpr bool inheritsUpdate = requires {
        requires std::is_same_v<decltype(&T::update), Step>;
    };
    constexpr bool inheritsLate = requires {
        requires std::is_same_v<decltype(&T::lateUpdate), Step>;
    };
    return (inheritsFixed ? 0 : 1) | (inheritsUpdate ? 0 : 2) | (inheritsLate ? 0 : 4);
}

}  // namespace engine
