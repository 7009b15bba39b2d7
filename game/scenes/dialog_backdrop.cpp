/*
 * Passes this component's enable and disable events on to the backdrop, if wired.
 */
#include "game/scenes/dialog_backdrop.h"

namespace game {

void DialogBackdrop::onEnable() {
    if (backdrop) backdrop->setActive(true);
}

void DialogBackdrop::onDisable() {
    if (backdrop) backdrop->setActive(false);
}

}  // namespace game
