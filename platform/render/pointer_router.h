#pragma once

#include <map>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"

namespace render {

/// Turns pointers (the mouse as one finger, real fingers) into widget events and engine touches: a press
/// goes to the topmost widget under it, a release lets go of that widget and clicks it when it is a button
/// still under the pointer, and dragging a slider sets its value. Every pointer is also an engine touch, so
/// the orbit camera and the steering wheel see it. Positions are canvas pixels (origin bottom left).
class PointerRouter {
public:
    explicit PointerRouter(engine::Input& input) : input_(input) {}

    void down(int pointer, engine::Vec2 canvasPoint);
    void move(int pointer, engine::Vec2 canvasPoint);
    void up(int pointer, engine::Vec2 canvasPoint);
    /// Lets go of every pointer without clicking (the window lost focus).
    void cancelAll();
    /// Number of pointers held now.
    size_t held() const { return held_.size(); }

private:
    void dragSlider(engine::GameObject& widget, engine::Vec2 canvasPoint);
    engine::Input& input_;
    std::map<int, engine::Ref<engine::GameObject>> held_;
};

}  // namespace render
