#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/game_object.h"
#include "platform/engine/system.h"
#include "platform/engine/using_engine.h"

namespace engine {

/// Builds the objects of one scene.
using SceneBuilder = std::function<void()>;

/// Progress of a background scene load.
struct SceneLoad {
    int buildIndex = 0;
    bool isDone = false;
};

class Input;
class Audio;
class Device;
class Canvas;

/// The engine: objects, scenes, the frame loop and the clock. The newest live one is current.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine the running code belongs to: the one stepping a frame, building a scene or named by a
    /// `UsingEngine`, else the newest live one.
    static Engine& current();
    static bool exists();

    // Frame loop
    /// Runs one frame of `unscaledDt` seconds, in the order documented in docs/architecture.md.
    void step(float unscaledDt);
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    /// A hold stops game time, the sound and the game's input without touching the time scale, for as long as
    /// anything holds it (a full-screen ad); unscaled time, routines waiting on it and the UI run on. Holds
    /// nest: each `hold()` is ended by one `release()`.
    void hold();
    void release();
    bool held() const { return holds_ > 0; }
    /// Asks the program to end; the window loop and the automation driver stop once it is set.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// How far game time has run into the next fixed step, 0..1 (render interpolation between steps).
    float fixedAlpha() const;
    /// Systems are stepped in the order they were added; the engine does not own them.
    void addSystem(System* system);
    void removeSystem(System* system);
    /// The engine's one instance of a system type (the physics world, say), made and added on first use;
    /// a type that takes an Engine& is made with this one.
    template <class S>
    S& service() {
        auto& slot = services_[std::type_index(typeid(S))];
        if (!slot) {
            if constexpr (std::is_constructible_v<S, Engine&>)
                slot = std::make_unique<S>(*this);
            else
                slot = std::make_unique<S>();
            addSystem(slot.get());
        }
        return static_cast<S&>(*slot);
    }
    /// The instance of a system type if it has been made, else null.
    template <class S>
    S* findService() const {
        auto it = services_.find(std::type_index(typeid(S)));
        return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
    }

    // Scenes
    void registerScene(int buildIndex, std::string name, SceneBuilder builder);
    bool hasScene(int buildIndex) const;
    /// The lowest registered build index, if any scene is registered.
    std::optional<int> firstScene() const;
    /// Switches scene at the start of the next frame.
    void loadScene(int buildIndex);
    /// Keeps the current scene running for at least one more frame, then switches.
    std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex);
    /// Switches scene right now (the automation driver and tests).
    void loadSceneNow(int buildIndex);
    /// Runs the start step of every awake, active component that has not started (the frame does it too).
    void runStarts();
    /// Build index of the active scene, -1 before the first load.
    int activeScene() const { return activeScene_; }
    const std::string& activeSceneName() const;
    /// True while a scene builder runs (creation steps wait until it ends).
    bool building() const { return building_ > 0; }

    // Objects
    GameObject* createObject(std::string name, GameObject* parent);
    /// Asks for destruction at the end of the frame; asking twice is harmless.
    void destroy(GameObject* object);
    void destroy(Component* component);
    /// Moves a root object and its children to the scene that survives loads.
    void dontDestroyOnLoad(GameObject* object);
    /// Active object by name or path "a/b/c" (roots first, then depth first).
    GameObject* find(std::string_view path) const;
    /// Object by name or path, active or not.
    GameObject* findIncludingInactive(std::string_view path) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    /// Root objects of every loaded scene, persistent ones first.
    std::vector<GameObject*> roots() const;
    /// Live components in creation order (for reading; a range of Component*).
    auto components() const { return components_.items(); }
    /// Number of live components.
    size_t componentCount() const { return components_.size(); }
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_.items())
            if (auto* typed = dynamic_cast<T*>(c))
                if (includeInactive || c->isActiveAndEnabled()) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* c : components_.items())
            if (auto* typed = dynamic_cast<T*>(c))
                if (includeInactive || c->isActiveAndEnabled()) found.push_back(typed);
        return found;
    }

    // Routines
    void startRoutine(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);
    size_t routineCount() const { return routines_.size(); }

    // Services owned by the engine
    Input& input() { return *input_; }
    Audio& audio() { return *audio_; }
    Device& device() { return *device_; }

private:
    friend class GameObject;
    friend class Component;
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    struct PendingLoad {
        int buildIndex;
        int framesToWait;
        std::shared_ptr<SceneLoad> progress;
    };
    struct RoutineEntry {
        Ref<Component> owner;
        Routine::Handle handle;
    };

    // Places in the lists (Component::slots_, GameObject::slot_).
    static ListSlot& componentSlot(Component& c) { return c.slots_[0]; }
    static ListSlot& startSlot(Component& c) { return c.slots_[1]; }
    template <int Step>
    static ListSlot& stepSlot(Component& c) {
        return c.slots_[2 + Step];
    }
    static ListSlot& objectSlot(GameObject& o) { return o.slot_; }
    enum PerFrameStep { kFixedUpdate = 0, kUpdate = 1, kLateUpdate = 2 };

    void applyPendingLoad();
    void switchScene(int buildIndex);
    void refreshLists(Component* component);
    template <class List>
    void keepListed(List& list, Component& component, bool wanted);
    void resumeRoutines(bool endOfFramePass);
    void resumeAt(size_t index);
    void flushDestroyed();
    void destroyBatch(const std::vector<Object*>& batch);
    void collectSubtree(GameObject* object, std::vector<GameObject*>& out);
    void componentAttached(Component* component);
    void activationChanged(GameObject& object, bool nowActive);
    void wake(Component* component);
    void enableComponent(Component* component);
    void disableComponent(Component* component);
    GameObject* findIn(std::string_view path, bool includeInactive) const;

    Clock clock_;
    double fixedAccumulator_ = 0.0;
    std::vector<System*> systems_;
    std::unordered_map<std::type_index, std::unique_ptr<System>> services_;
    std::map<int, SceneEntry> scenes_;
    int activeScene_ = -1;
    int building_ = 0;
    bool quitRequested_ = false;
    int holds_ = 0;
    std::optional<PendingLoad> pendingLoad_;
    // Every live object and component, in creation order; the objects are owned here.
    OrderedSlots<GameObject, &Engine::objectSlot> objects_;
    OrderedSlots<Component, &Engine::componentSlot> components_;
    uint64_t created_ = 0;
    // Awake, active and enabled components that have not started.
    OrderedSlots<Component, &Engine::startSlot> startQueue_;
    // Started, active and enabled components whose type has its own code for that per-frame step.
    OrderedSlots<Component, &Engine::stepSlot<kFixedUpdate>> fixedUpdates_;
    OrderedSlots<Component, &Engine::stepSlot<kUpdate>> updates_;
    OrderedSlots<Component, &Engine::stepSlot<kLateUpdate>> lateUpdates_;
    std::vector<Object*> destroyQueue_;
    std::vector<RoutineEntry> routines_;
    Routine::Handle resuming_;
    Routine::Handle killResuming_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Device> device_;
};

}  // namespace engine
