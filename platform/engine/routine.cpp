/*
 * Holds the coroutine side of timed routines: ownership of the handle, error reporting and the
 * waits. Each wait function builds a condition, and awaiting it stores that condition in the
 * promise, where whoever holds the handle can read it.
 */
#include "platform/engine/routine.h"

#include <exception>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight so the handlers can tell its type; it goes no further
        // than the log.
        throw;
    } catch (const std::exception& e) {
        log(std::string("Routine stopped by an error: ") + e.what());
    } catch (...) {
        log("Routine stopped by an unknown error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        // Emptying the source leaves one owner to destroy the coroutine.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void WaitCondition::await_suspend(Routine::Handle handle) const {
    auto& promise = handle.promise();
    promise.ready = ready;
    promise.atEndOfFrame = atEndOfFrame;
    promise.suspendedInFrame = Engine::current().clock().frameCount;
}

WaitCondition waitSeconds(float seconds) {
    // The deadline counts from this call, not from the co_await: at time 10, 1.5 seconds ends at
    // 11.5.
    double until = Engine::current().clock().time + seconds;
    return {[until] { return Engine::current().clock().time >= until; }};
}

WaitCondition waitSecondsRealtime(float seconds) {
    double until = Engine::current().clock().unscaledTime + seconds;
    return {[until] { return Engine::current().clock().unscaledTime >= until; }};
}

WaitCondition nextFrame() {
    return {};
}

WaitCondition endOfFrame() {
    return {{}, true};
}

WaitCondition waitUntil(std::function<bool()> predicate) {
    return {std::move(predicate)};
}

}  // namespace engine
