#include "platform/engine/engine.h"

#include <algorithm>
#include <unordered_set>

#include "platform/engine/audio.h"
#include "platform/engine/device.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Engine::Engine()
    : input_(std::make_unique<Input>()),
      audio_(std::make_unique<Audio>()),
      device_(std::make_unique<Device>()) {
    previous_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    std::vector<GameObject*> all = roots();
    for (GameObject* root : all) destroy(root);
    flushDestroyed();
    for (auto& entry : routines_)
        if (entry.handle) entry.handle.destroy();
    g_current = previous_;
}

Engine& Engine::current() {
    return *g_current;
}

bool Engine::exists() {
    return g_current != nullptr;
}

float Engine::fixedAlpha() const {
    return std::clamp(static_cast<float>(fixedAccumulator_ / clock_.fixedDeltaTime), 0.0f, 1.0f);
}

void Engine::addSystem(System* system) {
    systems_.push_back(system);
}

void Engine::removeSystem(System* system) {
    std::erase(systems_, system);
}

// One frame, top to bottom. Every step of the frame is listed here and nowhere else.
void Engine::step(float unscaledDt) {
    applyPendingLoad();

    clock_.frameCount += 1;
    clock_.unscaledDeltaTime = unscaledDt;
    clock_.unscaledTime += unscaledDt;
    clock_.deltaTime = unscaledDt * clock_.timeScale;
    clock_.time += clock_.deltaTime;

    runStarts();
    fixedAccumulator_ += clock_.deltaTime;
    for (int i = 0; i < kMaxFixedStepsPerFrame && fixedAccumulator_ >= clock_.fixedDeltaTime * 0.9999; ++i) {
        fixedAccumulator_ -= clock_.fixedDeltaTime;
        clock_.fixedTime += clock_.fixedDeltaTime;
        forEachActive([](Component* c) { c->fixedUpdate(); });
        for (System* system : systems_) system->fixedStep(clock_.fixedDeltaTime);
    }
    if (fixedAccumulator_ > clock_.fixedDeltaTime) fixedAccumulator_ = 0.0;

    runStarts();
    forEachActive([](Component* c) { c->update(); });
    resumeRoutines(false);
    forEachActive([](Component* c) { c->lateUpdate(); });
    for (System* system : systems_) system->frameEnd(unscaledDt);
    audio_->advance(unscaledDt);
    device_->reapOpeners();
    resumeRoutines(true);
    input_->endFrame();
    flushDestroyed();
}

template <class Step>
void Engine::forEachActive(Step step) {
    // Components added during the pass wait for their start step; removal only happens at the flush.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->isActiveAndEnabled()) step(c);
    }
}

void Engine::runStarts() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->start();
        }
    }
}

// ---- scenes ----

void Engine::registerScene(int buildIndex, std::string name, SceneBuilder builder) {
    scenes_[buildIndex] = {std::move(name), std::move(builder)};
}

bool Engine::hasScene(int buildIndex) const {
    return scenes_.count(buildIndex) > 0;
}

std::optional<int> Engine::firstScene() const {
    if (scenes_.empty()) return std::nullopt;
    return scenes_.begin()->first;
}

const std::string& Engine::activeSceneName() const {
    static const std::string none;
    auto it = scenes_.find(activeScene_);
    return it == scenes_.end() ? none : it->second.name;
}

namespace {
void logMissingScene(int buildIndex, int active) {
    log("Scene " + std::to_string(buildIndex) + " is not in the build; staying in scene " +
        std::to_string(active));
}
}  // namespace

void Engine::loadScene(int buildIndex) {
    if (!hasScene(buildIndex)) return logMissingScene(buildIndex, activeScene_);
    pendingLoad_ = PendingLoad{buildIndex, 0, std::make_shared<SceneLoad>(SceneLoad{buildIndex, false})};
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(int buildIndex) {
    auto progress = std::make_shared<SceneLoad>(SceneLoad{buildIndex, false});
    if (!hasScene(buildIndex)) {
        logMissingScene(buildIndex, activeScene_);
        return progress;
    }
    pendingLoad_ = PendingLoad{buildIndex, 1, progress};
    return progress;
}

void Engine::loadSceneNow(int buildIndex) {
    if (!hasScene(buildIndex)) return logMissingScene(buildIndex, activeScene_);
    pendingLoad_.reset();
    switchScene(buildIndex);
}

void Engine::applyPendingLoad() {
    if (!pendingLoad_) return;
    if (pendingLoad_->framesToWait > 0) {
        --pendingLoad_->framesToWait;
        return;
    }
    PendingLoad load = std::move(*pendingLoad_);
    pendingLoad_.reset();
    switchScene(load.buildIndex);
    load.progress->isDone = true;
}

void Engine::switchScene(int buildIndex) {
    std::vector<GameObject*> leaving;
    for (GameObject* root : roots())
        if (root->scene_ != kPersistentScene) leaving.push_back(root);
    for (GameObject* root : leaving) destroy(root);
    flushDestroyed();

    activeScene_ = buildIndex;
    const size_t firstNew = components_.size();
    ++building_;
    scenes_.at(buildIndex).builder();
    --building_;
    // Every creation step of the scene runs before any start step.
    const size_t built = components_.size();
    for (size_t i = firstNew; i < built; ++i) {
        Component* c = components_[i];
        if (c->owner_->activeInHierarchy() && !c->destroyRequested()) wake(c);
    }
}

// ---- objects ----

GameObject* Engine::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    GameObject* object = objects_.back().get();
    object->engine_ = this;
    object->scene_ = activeScene_;
    if (parent) {
        object->scene_ = parent->scene_;
        object->transform_.setParent(&parent->transform_);
        object->activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return object;
}

void Engine::componentAttached(Component* component) {
    components_.push_back(component);
    if (!building() && component->owner_->activeInHierarchy()) wake(component);
}

void Engine::wake(Component* component) {
    if (!component->awoken_) {
        component->awoken_ = true;
        component->awake();
    }
    if (component->enabled_ && component->owner_->activeInHierarchy() && !component->destroyRequested())
        enableComponent(component);
}

void Engine::enableComponent(Component* component) {
    if (component->enabledCalled_) return;
    component->enabledCalled_ = true;
    component->onEnable();
}

void Engine::disableComponent(Component* component) {
    if (!component->enabledCalled_) return;
    component->enabledCalled_ = false;
    component->onDisable();
}

void Engine::activationChanged(GameObject& object, bool nowActive) {
    if (building()) return;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (nowActive) {
            wake(c);
        } else {
            disableComponent(c);
            stopRoutines(*c);
        }
    }
}

void Engine::destroy(GameObject* object) {
    if (!object || object->destroyRequested_) return;
    object->destroyRequested_ = true;
    destroyQueue_.push_back(object);
}

void Engine::destroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    component->destroyRequested_ = true;
    destroyQueue_.push_back(component);
}

void Engine::collectSubtree(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (Transform* child : object->transform_.children()) collectSubtree(&child->gameObject(), out);
}

void Engine::flushDestroyed() {
    // Callbacks may ask for more destruction; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        std::vector<Object*> batch;
        batch.swap(destroyQueue_);
        std::unordered_set<GameObject*> deadObjects;
        std::unordered_set<Component*> deadComponents;
        std::vector<GameObject*> subtree;
        for (Object* target : batch) {
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                if (deadObjects.count(object)) continue;
                subtree.clear();
                collectSubtree(object, subtree);
                for (GameObject* member : subtree) {
                    deadObjects.insert(member);
                    for (auto& c : member->components_) deadComponents.insert(c.get());
                }
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                deadComponents.insert(component);
            }
        }
        for (Component* c : components_) {
            if (!deadComponents.count(c)) continue;
            disableComponent(c);
            stopRoutines(*c);
            if (c->awoken_) c->onDestroy();
        }
        std::erase_if(components_, [&](Component* c) { return deadComponents.count(c) > 0; });
        for (auto& object : objects_) {
            if (deadObjects.count(object.get())) continue;
            std::erase_if(object->components_, [&](const std::unique_ptr<Component>& c) {
                return deadComponents.count(c.get()) > 0;
            });
        }
        for (GameObject* object : deadObjects)
            if (object->parent() && !deadObjects.count(object->parent()))
                object->transform_.setParent(nullptr);
        std::erase_if(objects_,
                      [&](const std::unique_ptr<GameObject>& o) { return deadObjects.count(o.get()) > 0; });
    }
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

void Engine::dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->parent()) object->setParent(nullptr);
    object->setSceneRecursive(kPersistentScene);
}

std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_)
        if (!object->parent() && object->scene_ == kPersistentScene) found.push_back(object.get());
    for (const auto& object : objects_)
        if (!object->parent() && object->scene_ != kPersistentScene) found.push_back(object.get());
    return found;
}

namespace {
GameObject* findByName(GameObject* object, std::string_view name, bool includeInactive) {
    if (!includeInactive && !object->activeInHierarchy()) return nullptr;
    if (object->name() == name && !object->destroyRequested()) return object;
    for (Transform* child : object->transform().children())
        if (GameObject* found = findByName(&child->gameObject(), name, includeInactive)) return found;
    return nullptr;
}
}  // namespace

GameObject* Engine::findIn(std::string_view path, bool includeInactive) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (GameObject* root : roots()) {
        GameObject* found = findByName(root, head, includeInactive);
        if (!found) continue;
        if (slash == std::string_view::npos) return found;
        GameObject* leaf = found->findChild(path.substr(slash + 1));
        if (leaf && (includeInactive || leaf->activeInHierarchy())) return leaf;
    }
    return nullptr;
}

GameObject* Engine::find(std::string_view path) const {
    return findIn(path, false);
}

GameObject* Engine::findIncludingInactive(std::string_view path) const {
    return findIn(path, true);
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_)
        if (object->activeInHierarchy() && object->compareTag(tag) && !object->destroyRequested())
            found.push_back(object.get());
    return found;
}

// ---- routines ----

void Engine::startRoutine(Component& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return;
    routines_.push_back({Ref<Component>(&owner), handle});
    resumeAt(routines_.size() - 1);
}

void Engine::resumeAt(size_t index) {
    Routine::Handle handle = routines_[index].handle;
    Routine::Handle outer = resuming_;
    resuming_ = handle;
    handle.resume();
    resuming_ = outer;
    // The routine may have started others, so the vector may have moved.
    RoutineEntry& entry = routines_[index];
    if (handle.done() || killResuming_ == handle) {
        handle.destroy();
        entry.handle = {};
        if (killResuming_ == handle) killResuming_ = {};
    }
}

void Engine::stopRoutines(const Component& owner) {
    for (auto& entry : routines_) {
        if (!entry.handle || entry.owner.get() != &owner) continue;
        if (entry.handle == resuming_) {
            killResuming_ = entry.handle;
        } else {
            entry.handle.destroy();
            entry.handle = {};
        }
    }
}

void Engine::resumeRoutines(bool endOfFramePass) {
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = routines_[i];
        if (!entry.handle) continue;
        if (!entry.owner) {
            entry.handle.destroy();
            entry.handle = {};
            continue;
        }
        auto& promise = entry.handle.promise();
        if (promise.atEndOfFrame != endOfFramePass) continue;
        if (!endOfFramePass && promise.suspendedInFrame == clock_.frameCount) continue;
        if (promise.ready && !promise.ready()) continue;
        promise.ready = nullptr;
        promise.atEndOfFrame = false;
        resumeAt(i);
    }
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

}  // namespace engine
