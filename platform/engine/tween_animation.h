#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {

enum class TweenKind { Scale, Position, Alpha };
enum class TweenLoop { Once, PingPong };

/// A prepared animation of its object's scale, position or alpha (panels opening, buttons pulsing).
class TweenAnimation : public Component {
public:
    TweenKind kind = TweenKind::Scale;
    /// Values at the start and end; for alpha only x is used.
    Vec3 from{0, 0, 0};
    Vec3 to{1, 1, 1};
    float duration = 0.3f;
    TweenLoop loop = TweenLoop::Once;
    /// Starts playing forwards when the scene starts (attention pulses).
    bool playOnStart = false;
    /// Panels animate while the game is frozen, so unscaled time is the default.
    bool ignoreTimeScale = true;

    /// Plays from the start forwards.
    void restart();
    /// Plays from where it stands back to the start.
    void playBackwards();
    /// Stops where it stands; the object keeps its current value.
    void kill();
    bool isPlaying() const { return playing_; }
    /// 0 at `from`, 1 at `to`.
    float progress() const { return progress_; }

    void start() override;
    void update() override;

private:
    void apply();
    float progress_ = 0.0f;
    float direction_ = 1.0f;
    bool playing_ = false;
};

}  // namespace engine
