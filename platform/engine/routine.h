#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

/// A timed routine: a C++20 coroutine that a component starts and the frame loop resumes.
/// It stops when its component is destroyed or its object is deactivated.
class Routine {
public:
    struct promise_type {
        /// What the routine waits for; empty means the next frame.
        std::function<bool()> ready;
        bool atEndOfFrame = false;
        long suspendedInFrame = -1;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Gives up ownership of the coroutine (the scheduler takes it).
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

/// Awaitable that parks the routine until `ready()` holds on a later frame.
struct WaitCondition {
    std::function<bool()> ready;
    bool atEndOfFrame = false;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

/// Waits the given seconds of game time (stands still while the time scale is 0).
WaitCondition waitSeconds(float seconds);
/// Waits the given seconds of unscaled time.
WaitCondition waitSecondsRealtime(float seconds);
/// Resumes on the next frame.
WaitCondition nextFrame();
/// Resumes at the end of the current frame, after every late update.
WaitCondition endOfFrame();
/// Resumes on the first later frame on which the predicate holds.
WaitCondition waitUntil(std::function<bool()> predicate);

}  // namespace engine
