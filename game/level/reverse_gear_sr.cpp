/*
 * Flips the run's reverse flag on a button press and swaps the button's picture to match; the
 * vehicle link reads the same flag.
 */
#include "game/level/reverse_gear_sr.h"

#include "game/level/level_manager.h"
#include "platform/engine/ui.h"

namespace game {

void ReverseGearSR::describe(engine::ClassBuilder<ReverseGearSR>& c) {
    c.staticField("isReverseGear", &ReverseGearSR::isReverseGear)
        .field("gearSP", &ReverseGearSR::gearSP)
        .op("showReverse", &ReverseGearSR::showReverse)
        .op("showReverseButton", &ReverseGearSR::showReverseButton);
}
PARKING_REGISTER_CLASS(ReverseGearSR);

void ReverseGearSR::showReverse() {
    // Without a level manager the press still counts. A pause, complete or failed panel swallows
    // it, leaving flag and picture in step.
    if (const LevelManager* manager = LevelManager::StaticInstance(engine()).get())
        if (manager->isPauseMenu || manager->isLevelComplete || manager->isLevelFailed) return;
    bool& reverse = isReverseGear(engine());
    reverse = !reverse;
    if (auto* image = getComponent<engine::Image>()) image->sprite = gearSP[reverse ? 1 : 0];
}

void ReverseGearSR::showReverseButton() {
    showReverse();
}

}  // namespace game
