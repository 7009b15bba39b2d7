/*
 * Shows one of four star pictures according to the stars stored for the button's level.
 */
#include "game/menu/show_level_star.h"

#include "game/data/preference_keys.h"
#include "game/data/run_context.h"
#include "game/menu/panel_steps.h"

namespace game {

void ShowLevelStar::describe(engine::ClassBuilder<ShowLevelStar>& c) {
    c.field("Stars", &ShowLevelStar::Stars).field("index", &ShowLevelStar::index);
}
PARKING_REGISTER_CLASS(ShowLevelStar);

void ShowLevelStar::start() {
    // Stars are only kept for the first twenty levels' buttons.
    if (index < 0 || index >= 20) return;
    const int stars = context(engine()).prefs().get(keys::Level(index));
    // An unexpected value leaves the pictures as they are.
    if (stars < 0 || stars > 3) return;
    // The pictures run from best to worst: 3 stars give element 0, 1 star gives element 2.
    const size_t shown = static_cast<size_t>(3 - stars);
    for (size_t i = 0; i < Stars.size(); ++i) panels::setActive(Stars[i], i == shown);
}

}  // namespace game
