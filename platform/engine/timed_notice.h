#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/ui.h"

namespace engine {

/// A text put up for a few seconds to answer a press: `show` writes it and shows its object, `update` (called
/// from its owner's per-frame step) hides it once its time is over. Times are the clock's unscaled time, so a
/// notice also runs out while the game stands still.
class TimedNotice {
public:
    void show(Text* text, const std::string& message, double now, double seconds) {
        if (!text) return;
        text->text = message;
        text->gameObject().setActive(true);
        until_ = now + seconds;
    }
    void update(Text* text, double now) const {
        if (text && text->gameObject().activeSelf() && now >= until_) text->gameObject().setActive(false);
    }

private:
    double until_ = 0.0;
};

}  // namespace engine
