#pragma once

namespace engine {

/// The game clock, read once per frame.
struct Clock {
    /// 0 freezes game time, 1 is normal speed.
    float timeScale = 1.0f;
    /// Scaled game time in seconds since the engine started.
    double time = 0.0;
    /// Scaled duration of the current frame.
    float deltaTime = 0.0f;
    double unscaledTime = 0.0;
    float unscaledDeltaTime = 0.0f;
    /// Length of one physics step in game time.
    float fixedDeltaTime = 0.02f;
    /// Game time of the last fixed step.
    double fixedTime = 0.0;
    /// Frames stepped so far; the first frame is 1.
    long frameCount = 0;
};

}  // namespace engine
