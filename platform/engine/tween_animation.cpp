/*
 * Moves a progress value between 0 and 1 frame by frame and writes the eased result into the
 * object's scale, position or alpha. restart(), playBackwards() and kill() set the state that
 * update() then steps, and update() stops or turns round at an end.
 */
#include "platform/engine/tween_animation.h"

#include "platform/engine/engine.h"
#include "platform/engine/ui.h"

namespace engine {

void TweenAnimation::restart() {
    progress_ = 0.0f;
    direction_ = 1.0f;
    playing_ = true;
    apply();
}

void TweenAnimation::playBackwards() {
    direction_ = -1.0f;
    playing_ = true;
}

void TweenAnimation::kill() {
    playing_ = false;
}

void TweenAnimation::start() {
    if (playOnStart) restart();
}

void TweenAnimation::update() {
    if (!playing_) return;
    const Clock& clock = engine().clock();
    float dt = ignoreTimeScale ? clock.unscaledDeltaTime : clock.deltaTime;
    // A zero duration divides by 1e-6 instead, so a 0.016 s frame overshoots and is clamped to the
    // end.
    progress_ += direction_ * dt / (duration > 0 ? duration : 1e-6f);
    if (progress_ >= 1.0f || progress_ <= 0.0f) {
        progress_ = clamp01(progress_);
        if (loop == TweenLoop::PingPong)
            direction_ = -direction_;
        else
            playing_ = false;
    }
    apply();
}

void TweenAnimation::apply() {
    // Ease out: quick start, soft landing.
    float t = 1.0f - (1.0f - progress_) * (1.0f - progress_);
    // Progress 0.5 gives t = 0.75, so half the time covers three quarters of the way.
    Vec3 value = from + (to - from) * t;
    switch (kind) {
        case TweenKind::Scale:
            transform().setLocalScale(value);
            break;
        case TweenKind::Position:
            if (auto* rect = getComponent<RectTransform>())
                rect->position = Vec2(value);
            else
                transform().setLocalPosition(value);
            break;
        case TweenKind::Alpha:
            if (auto* image = getComponent<Image>()) image->color.a = value.x;
            if (auto* text = getComponent<Text>()) text->color.a = value.x;
            break;
    }
}

}  // namespace engine
