/*
 * Draws component memory from the shared block pool when pooling is on, and passes enabling and
 * routines on to the engine.
 */
#include "platform/engine/component.h"

#include "platform/engine/block_pool.h"
#include "platform/engine/engine.h"

namespace engine {

void* Component::operator new(std::size_t size) {
    if constexpr (kComponentsPooled)
        return componentBlocks().allocate(size);
    else
        return ::operator new(size);
}

// The virtual destructor makes size that of the full derived type, so the block returns to the
// size class it came from.
void Component::operator delete(void* block, std::size_t size) {
    if constexpr (kComponentsPooled)
        componentBlocks().release(block, size);
    else
        ::operator delete(block, size);
}

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Engine& engine = this->engine();
    // On an inactive object or during building only the flag changes here, with no wake or disable
    // step.
    if (owner_->activeInHierarchy() && !engine.building()) {
        if (enabled)
            engine.wake(this);
        else
            engine.disableComponent(this);
    }
    // Comes after enabled_ is set, whether or not a step ran.
    engine.refreshLists(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy() && !destroyRequested();
}

void Component::startRoutine(Routine routine) {
    engine().startRoutine(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    engine().stopRoutines(*this);
}

}  // namespace engine
