/*
 * Ends the level when the vehicle enters a crash zone. The trigger shows the failed panel and
 * hides the controls at once, then a short routine freezes time and destroys the vehicle. The
 * controller found at the start is used both to switch off the wheel and to find the object to
 * destroy.
 */
#include "game/level/level_crashed.h"

#include "game/data/preference_keys.h"
#include "game/data/run_context.h"
#include "game/level/failure_reason.h"
#include "platform/engine/log.h"

namespace game {

void LevelCrashed::describe(engine::ClassBuilder<LevelCrashed>& c) {
    c.field("levelFailed", &LevelCrashed::levelFailed)
        .field("controllObj", &LevelCrashed::controllObj)
        .field("mycarController", &LevelCrashed::mycarController)
        .op("showPromptDelay", &LevelCrashed::showPromptDelay);
}
PARKING_REGISTER_CLASS(LevelCrashed);

void LevelCrashed::start() {
    mycarController = engine().findObjectOfType<vehicle::VehicleController>();
}

void LevelCrashed::onTriggerEnter(engine::Collider& other) {
    // Anything without the player tag passes through the zone without effect.
    if (!other.gameObject().compareTag("Player")) return;
    showFailedPanel(levelFailed.get(), FailureCause::CrashZone);
    if (engine::GameObject* controls = controllObj.get()) controls->setActive(false);
    if (vehicle::VehicleController* car = mycarController.get())
        if (context(engine()).prefs().get(keys::controll) == SteeringWheelControl)
            car->steeringWheelInput = false;
    // The delay keeps the vehicle in the scene for half a second after the panel opens.
    startRoutine(promptLater());
    engine::log("Crashed : " + gameObject().name());
}

engine::Routine LevelCrashed::promptLater() {
    co_await engine::waitSeconds(0.5f);
    showPromptDelay();
}

void LevelCrashed::showPromptDelay() {
    engine().clock().timeScale = 0.0f;
    // The object carrying the controller is destroyed, not just the controller component.
    if (vehicle::VehicleController* car = mycarController.get()) engine().destroy(&car->gameObject());
}

}  // namespace game
