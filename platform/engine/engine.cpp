/*
 * Drives the object world one frame at a time: a frame applies a pending scene switch, advances
 * the clock, starts new components, runs fixed and per-frame steps, resumes routines and destroys
 * what was asked for. Components sit in lists ordered by one shared creation counter, and
 * refreshLists moves them in and out as they wake, start, switch off or die, so a step walks just
 * those that want it. Destruction is queued and carried out in batches, so callbacks can ask for
 * it at any moment. The last entry of g_live is the current engine, and UsingEngine pushes one for
 * a scope.
 */
#include "platform/engine/engine.h"

#include <algorithm>

#include "platform/engine/audio.h"
#include "platform/engine/device.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"

namespace engine {
namespace {
// Live engines, oldest first; the newest is current.
std::vector<Engine*> g_live;
// Bounds the catch-up work after a slow frame; step() drops the game time that this many fixed
// steps can't absorb.
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Engine::Engine()
    : input_(std::make_unique<Input>()),
      audio_(std::make_unique<Audio>()),
      device_(std::make_unique<Device>()) {
    g_live.push_back(this);
}

Engine::~Engine() {
    // What its objects do as they go belongs to this engine, even when a newer one lives.
    std::erase(g_live, this);
    // Back at the end of the list, this engine is the current one while the callbacks below run.
    g_live.push_back(this);
    std::vector<GameObject*> all = roots();
    for (GameObject* root : all) destroy(root);
    flushDestroyed();
    // Made by the last steps of the others: they go without steps of their own.
    std::vector<GameObject*> late;
    for (GameObject* object : objects_.items()) late.push_back(object);
    for (GameObject* object : late) delete object;
    // A coroutine handle doesn't own its frame, so routines still suspended here have to be
    // destroyed by hand.
    for (auto& entry : routines_)
        if (entry.handle) entry.handle.destroy();
    std::erase(g_live, this);
}

Engine& Engine::current() {
    // Needs at least one live engine, since back() on an empty vector is undefined; exists() tells
    // beforehand.
    return *g_live.back();
}

bool Engine::exists() {
    return !g_live.empty();
}

UsingEngine::UsingEngine(Engine& engine) : engine_(engine) {
    g_live.push_back(&engine);
}

UsingEngine::~UsingEngine() {
    // Its own entry is the last one of this engine; engines made meanwhile keep their places.
    auto last = std::find(g_live.rbegin(), g_live.rend(), &engine_);
    // A reverse iterator's base() points one element past it, so stepping on first gives the
    // forward iterator to the very entry that was found.
    if (last != g_live.rend()) g_live.erase(std::next(last).base());
}

float Engine::fixedAlpha() const {
    // The clamp matters at the low end too: step() may run a fixed step slightly early and leave
    // the accumulator a hair below zero.
    return std::clamp(static_cast<float>(fixedAccumulator_ / clock_.fixedDeltaTime), 0.0f, 1.0f);
}

void Engine::addSystem(System* system) {
    systems_.push_back(system);
}

void Engine::removeSystem(System* system) {
    std::erase(systems_, system);
}

void Engine::hold() {
    ++holds_;
    audio_->setHeld(true);
    input_->setCaptured(true);
}

void Engine::release() {
    // A release without a matching hold is ignored, so the count can't go negative and cancel a
    // later hold.
    if (holds_ == 0) return;
    --holds_;
    audio_->setHeld(held());
    input_->setCaptured(held());
}

// One frame, top to bottom. Every step of the frame is listed here and nowhere else.
void Engine::step(float unscaledDt) {
    UsingEngine running(*this);
    // Runs before the clock moves, so a newly built scene gets this whole frame, with its start
    // steps, as its first.
    applyPendingLoad();

    clock_.frameCount += 1;
    clock_.unscaledDeltaTime = unscaledDt;
    clock_.unscaledTime += unscaledDt;
    // While held, game time stands still and the fixed accumulator gains nothing, though the frame
    // itself still runs.
    clock_.deltaTime = held() ? 0.0f : unscaledDt * clock_.timeScale;
    clock_.time += clock_.deltaTime;

    runStarts();
    fixedAccumulator_ += clock_.deltaTime;
    // The tolerance absorbs rounding. With a fixed step of 0.02, an accumulator of 0.019999 passes
    // the 0.019998 threshold and steps now instead of a frame later.
    for (int i = 0; i < kMaxFixedStepsPerFrame && fixedAccumulator_ >= clock_.fixedDeltaTime * 0.9999; ++i) {
        fixedAccumulator_ -= clock_.fixedDeltaTime;
        clock_.fixedTime += clock_.fixedDeltaTime;
        fixedUpdates_.walk([](Component* c) { c->fixedUpdate(); });
        for (size_t s = 0; s < systems_.size(); ++s) systems_[s]->fixedStep(clock_.fixedDeltaTime);
    }
    // Still more than a step behind after the capped loop, so the backlog is dropped. With a fixed
    // step of 0.02 and a delta of 0.5, eight steps use 0.16 and the remaining 0.34 is discarded,
    // which keeps one long frame from slowing the following ones.
    if (fixedAccumulator_ > clock_.fixedDeltaTime) fixedAccumulator_ = 0.0;

    // A second pass, so components that the fixed steps created or enabled are started before the
    // updates of this same frame.
    runStarts();
    updates_.walk([](Component* c) { c->update(); });
    resumeRoutines(false);
    lateUpdates_.walk([](Component* c) { c->lateUpdate(); });
    // By index: a system may make another engine service (and so add a system) in its step.
    for (size_t s = 0; s < systems_.size(); ++s) systems_[s]->frameEnd(unscaledDt);
    audio_->advance(unscaledDt);
    device_->reapOpeners();
    // This pass serves the routines that wait for the end of the frame; the earlier one left them
    // alone.
    resumeRoutines(true);
    input_->endFrame();
    // Comes last, so objects destroyed during the frame stay valid for every step above.
    flushDestroyed();
}

void Engine::runStarts() {
    // Components added during the pass ahead of it start in it too; the rest wait for the next pass.
    startQueue_.walk([this](Component* c) {
        // Leaves the queue before its start runs. If it is skipped by the test below, a later wake
        // or activation change lists it again through refreshLists.
        startQueue_.remove(*c);
        if (c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) return;
        // Set ahead of start(), so a refreshLists call made from inside it doesn't queue the
        // component for a second start.
        c->started_ = true;
        c->start();
        refreshLists(c);
    });
}

// Lists a component for its per-frame steps while it is started, active and enabled, and for its start step
// while it is awake, active and enabled but not started, so that the frame never looks at the others.
void Engine::refreshLists(Component* c) {
    const bool live = !c->dying_ && c->isActiveAndEnabled();
    const bool stepping = live && c->started_;
    // steps_ is a bit mask indexed by PerFrameStep: bit 0 for fixedUpdate, bit 1 for update, bit 2
    // for lateUpdate.
    keepListed(fixedUpdates_, *c, stepping && (c->steps_ & (1 << kFixedUpdate)));
    keepListed(updates_, *c, stepping && (c->steps_ & (1 << kUpdate)));
    keepListed(lateUpdates_, *c, stepping && (c->steps_ & (1 << kLateUpdate)));
    keepListed(startQueue_, *c, live && c->awoken_ && !c->started_);
}

template <class List>
void Engine::keepListed(List& list, Component& c, bool wanted) {
    // Already in the wanted state, so neither a double add nor a removal of something unlisted can
    // happen.
    if (wanted == list.contains(c)) return;
    if (wanted)
        list.add(c, c.order_);
    else
        list.remove(c);
}

// ---- scenes ----

void Engine::registerScene(int buildIndex, std::string name, SceneBuilder builder) {
    // Registering an index again replaces the scene that held it.
    scenes_[buildIndex] = {std::move(name), std::move(builder)};
}

bool Engine::hasScene(int buildIndex) const {
    return scenes_.count(buildIndex) > 0;
}

std::optional<int> Engine::firstScene() const {
    if (scenes_.empty()) return std::nullopt;
    // std::map keeps its keys sorted, so the first entry has the lowest index.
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
    // There is a single pending slot, so a later request replaces an earlier one that hasn't been
    // applied yet.
    pendingLoad_ = PendingLoad{buildIndex, 0, std::make_shared<SceneLoad>(SceneLoad{buildIndex, false})};
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(int buildIndex) {
    auto progress = std::make_shared<SceneLoad>(SceneLoad{buildIndex, false});
    if (!hasScene(buildIndex)) {
        logMissingScene(buildIndex, activeScene_);
        return progress;
    }
    // One frame to wait: the next step() counts it down to 0 and runs the old scene once more, and
    // the step after that switches.
    pendingLoad_ = PendingLoad{buildIndex, 1, progress};
    return progress;
}

void Engine::loadSceneNow(int buildIndex) {
    if (!hasScene(buildIndex)) return logMissingScene(buildIndex, activeScene_);
    // An immediate switch cancels a queued one, which would otherwise replace this scene at a
    // later frame.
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
    // Cleared before the switch, so a load requested by a callback or builder during it is kept
    // for a later frame.
    pendingLoad_.reset();
    switchScene(load.buildIndex);
    load.progress->isDone = true;
}

void Engine::switchScene(int buildIndex) {
    std::vector<GameObject*> leaving;
    for (GameObject* root : roots())
        if (root->scene_ != kPersistentScene) leaving.push_back(root);
    for (GameObject* root : leaving) destroy(root);
    // The old scene is fully gone, its onDestroy callbacks included, before the builder makes the
    // first new object.
    flushDestroyed();

    activeScene_ = buildIndex;
    // Remembers where the counter stands, so the walk below wakes what the builder created and
    // leaves persistent components alone.
    const uint64_t firstNew = created_;
    UsingEngine building(*this);
    // While this count is above zero, componentAttached and activationChanged hold back the wake
    // step.
    ++building_;
    scenes_.at(buildIndex).builder();
    --building_;
    // Every creation step of the scene runs before any start step.
    components_.walkKeys(firstNew, created_, [this](Component* c) {
        if (c->owner_->activeInHierarchy() && !c->destroyRequested()) wake(c);
    });
}

// ---- objects ----

GameObject* Engine::createObject(std::string name, GameObject* parent) {
    auto* object = new GameObject(std::move(name));
    // Objects and components draw from the same counter, so their order values never coincide
    // within an engine.
    object->order_ = created_++;
    objects_.add(*object, object->order_);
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
    component->order_ = created_++;
    components_.add(*component, component->order_);
    // Under a scene builder, or on an inactive object, awake waits: switchScene calls it after the
    // build, activationChanged once the object becomes active.
    if (!building() && component->owner_->activeInHierarchy()) wake(component);
}

// Calls awake once in a component's life, even if it is disabled, and then onEnable if it is
// enabled. The conditions are read after awake because that callback may disable the component,
// deactivate its object or ask for its destruction.
void Engine::wake(Component* component) {
    if (!component->awoken_) {
        component->awoken_ = true;
        component->awake();
    }
    if (component->enabled_ && component->owner_->activeInHierarchy() && !component->destroyRequested())
        enableComponent(component);
    refreshLists(component);
}

void Engine::enableComponent(Component* component) {
    // enabledCalled_ keeps onEnable and onDisable in strict alternation, however often the callers
    // ask.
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
    // Goes by index and reads the size anew each turn, because the callbacks may attach components
    // to this object.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (building()) {
            refreshLists(c);
        } else if (nowActive) {
            wake(c);
        } else {
            disableComponent(c);
            // Deactivating an object ends its routines for good; activating it again doesn't bring
            // them back.
            stopRoutines(*c);
            refreshLists(c);
        }
    }
}

// Marks and queues only. The memory stays valid until flushDestroyed, and null or a repeated
// request does nothing.
void Engine::destroy(GameObject* object) {
    if (!object || object->destroyRequested_) return;
    object->destroyRequested_ = true;
    destroyQueue_.push_back(object);
}

void Engine::destroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    component->destroyRequested_ = true;
    destroyQueue_.push_back(component);
    refreshLists(component);
}

void Engine::collectSubtree(GameObject* object, std::vector<GameObject*>& out) {
    // An object queued together with its parent is reached twice; the mark makes sure it is
    // collected, and later deleted, once.
    if (object->dying_) return;
    object->dying_ = true;
    out.push_back(object);
    for (Transform* child : object->transform_.children()) collectSubtree(&child->gameObject(), out);
}

void Engine::flushDestroyed() {
    // Callbacks may ask for more destruction; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        std::vector<Object*> batch;
        // Swapping leaves an empty queue for requests made by the callbacks, so the batch being
        // walked never changes.
        batch.swap(destroyQueue_);
        destroyBatch(batch);
    }
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

// Costs what the batch holds, whatever else lives: each object and component knows its places in the lists.
void Engine::destroyBatch(const std::vector<Object*>& batch) {
    // Works in phases: collect everything that dies, run all the last steps, unlist, then free.
    // Callbacks of one dying component can therefore still reach the others in the batch.
    std::vector<GameObject*> deadObjects;
    std::vector<Component*> deadComponents;
    auto dies = [&](Component* c) {
        if (c->dying_) return;
        c->dying_ = true;
        deadComponents.push_back(c);
    };
    for (Object* target : batch) {
        if (auto* object = dynamic_cast<GameObject*>(target))
            collectSubtree(object, deadObjects);
        else if (auto* component = dynamic_cast<Component*>(target))
            dies(component);
    }
    for (GameObject* object : deadObjects)
        for (auto& c : object->components_) dies(c.get());
    // Their last steps run in creation order.
    std::sort(deadComponents.begin(), deadComponents.end(),
              [](const Component* a, const Component* b) { return a->order_ < b->order_; });
    for (Component* c : deadComponents) {
        disableComponent(c);
        stopRoutines(*c);
        // A component that never awoke, such as one on an object that was never active, gets no
        // onDestroy.
        if (c->awoken_) c->onDestroy();
    }
    for (Component* c : deadComponents) {
        components_.remove(*c);
        // With dying_ set nothing is wanted any more, so this takes the component out of the start
        // queue and the step lists.
        refreshLists(c);
    }
    for (Component* c : deadComponents) {
        GameObject& owner = *c->owner_;
        // Frees a component whose object lives on; the rest go with their objects below.
        if (!owner.dying_)
            std::erase_if(owner.components_,
                          [&](const std::unique_ptr<Component>& own) { return own.get() == c; });
    }
    // Only the top of a dying subtree has to leave a surviving parent's child list; links between
    // dying objects can stay.
    for (GameObject* object : deadObjects)
        if (object->parent() && !object->parent()->dying_) object->transform_.setParent(nullptr);
    for (GameObject* object : deadObjects) {
        objects_.remove(*object);
        delete object;
    }
}

void Engine::dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Scene membership follows the root, so a child is detached first and becomes a root itself.
    if (object->parent()) object->setParent(nullptr);
    object->setSceneRecursive(kPersistentScene);
}

std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> found;
    for (GameObject* object : objects_.items())
        if (!object->parent() && object->scene_ == kPersistentScene) found.push_back(object);
    for (GameObject* object : objects_.items())
        if (!object->parent() && object->scene_ != kPersistentScene) found.push_back(object);
    return found;
}

namespace {
// Depth first, the object before its children. An inactive object hides its whole branch unless
// inactive ones are included, while one awaiting destruction is skipped but its children are still
// searched.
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
    // For "a/b/c" the head is "a", searched at any depth, and "b/c" is then resolved from the
    // object found. Without a slash, npos makes the head the whole path.
    std::string_view head = path.substr(0, slash);
    for (GameObject* root : roots()) {
        GameObject* found = findByName(root, head, includeInactive);
        if (!found) continue;
        if (slash == std::string_view::npos) return found;
        GameObject* leaf = found->findChild(path.substr(slash + 1));
        // A root that has the head but not the rest doesn't end the search; the next root is
        // tried.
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
    // The list is in creation order, so this is the oldest match.
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (GameObject* object : objects_.items())
        if (object->activeInHierarchy() && object->compareTag(tag) && !object->destroyRequested())
            found.push_back(object);
    return found;
}

// ---- routines ----

void Engine::startRoutine(Component& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return;
    // Lets stopRoutines return at once for components that never started a routine.
    owner.hasRoutines_ = true;
    routines_.push_back({Ref<Component>(&owner), handle});
    // The routine runs right away, up to its first suspension, before startRoutine returns.
    resumeAt(routines_.size() - 1);
}

void Engine::resumeAt(size_t index) {
    Routine::Handle handle = routines_[index].handle;
    // Resumes can nest, since a routine may start another one; the outer handle is put back
    // afterwards.
    Routine::Handle outer = resuming_;
    resuming_ = handle;
    handle.resume();
    resuming_ = outer;
    // The routine may have started others, so the vector may have moved.
    RoutineEntry& entry = routines_[index];
    if (handle.done() || killResuming_ == handle) {
        handle.destroy();
        // The emptied entry keeps its place so that indices held by running passes stay valid; the
        // sweeps erase it later.
        entry.handle = {};
        if (killResuming_ == handle) killResuming_ = {};
    }
}

void Engine::stopRoutines(const Component& owner) {
    if (!owner.hasRoutines_) return;
    for (auto& entry : routines_) {
        if (!entry.handle || entry.owner.get() != &owner) continue;
        if (entry.handle == resuming_) {
            // Destroying a coroutine while it runs is undefined behaviour, so a routine that stops
            // itself is only marked, and resumeAt destroys it once it suspends.
            killResuming_ = entry.handle;
        } else {
            entry.handle.destroy();
            entry.handle = {};
        }
    }
}

void Engine::resumeRoutines(bool endOfFramePass) {
    // The count is taken up front: routines started during the pass have already had their first
    // run and wait for a later pass.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = routines_[i];
        if (!entry.handle) continue;
        // The owner reference has gone empty, so the routine is ended without being resumed.
        if (!entry.owner) {
            entry.handle.destroy();
            entry.handle = {};
            continue;
        }
        auto& promise = entry.handle.promise();
        if (promise.atEndOfFrame != endOfFramePass) continue;
        // A routine that suspended in this frame, for example one started during update, isn't
        // resumed again until the next.
        if (!endOfFramePass && promise.suspendedInFrame == clock_.frameCount) continue;
        if (promise.ready && !promise.ready()) continue;
        // The old wait is cleared before resuming, so what the routine sets at its next suspension
        // isn't wiped.
        promise.ready = nullptr;
        promise.atEndOfFrame = false;
        resumeAt(i);
    }
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

}  // namespace engine
