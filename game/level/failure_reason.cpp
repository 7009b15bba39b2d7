/*
 * Opens the level-failed panel and writes the reason for the loss on it. Callers pass the panel
 * and a cause to showFailedPanel, which looks for a FailureReason on the panel and lets it turn
 * the cause into text.
 */
#include "game/level/failure_reason.h"

#include "platform/engine/game_object.h"

namespace game {

void FailureReason::describe(engine::ClassBuilder<FailureReason>& c) {
    c.field("reasonTxt", &FailureReason::reasonTxt);
}
PARKING_REGISTER_CLASS(FailureReason);

std::string_view FailureReason::describeCause(FailureCause cause) {
    switch (cause) {
        case FailureCause::TimeUp:
            return "Time is up!";
        case FailureCause::EnergyEmpty:
            return "Out of energy: too many knocks";
        case FailureCause::CrashZone:
            return "You drove into a crash zone";
        case FailureCause::CollisionLimit:
            return "Collision limit used up";
    }
    // Reached only by a value outside the named causes; a new cause needs its own case above.
    return "";
}

void FailureReason::show(FailureCause cause) {
    if (engine::Text* text = reasonTxt.get()) text->text = std::string(describeCause(cause));
}

void showFailedPanel(engine::GameObject* panel, FailureCause cause) {
    if (!panel) return;
    panel->setActive(true);
    // A panel without this component still opens, just without a reason.
    if (auto* reason = panel->getComponent<FailureReason>()) reason->show(cause);
}

}  // namespace game
