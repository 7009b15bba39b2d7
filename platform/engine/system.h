#pragma once

namespace engine {

/// A part of the platform that the frame loop drives beside the components (physics, audio, input).
class System {
public:
    virtual ~System() = default;
    /// One physics step of `dt` seconds of game time, after the components' fixed steps.
    virtual void fixedStep(float /*dt*/) {}
    /// Once per frame after the late updates, with the unscaled frame time.
    virtual void frameEnd(float /*unscaledDt*/) {}
};

}  // namespace engine
