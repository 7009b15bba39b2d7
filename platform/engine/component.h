#pragma once

#include "platform/engine/object.h"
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
};

}  // namespace engine
