/*
 * Drains the energy bar when the vehicle knocks into something and turns an empty bar into a lost
 * level. A knock counts only in normal mode, after the engine start and outside the cool-down. It
 * lowers the fill, recolours the bar, stores the damage cost and, at zero, starts a delayed
 * failure that opens the failed panel and freezes time and audio.
 */
#include "game/level/energy_bar_sr.h"

#include "game/data/preference_keys.h"
#include "game/data/sound_controller.h"
#include "game/level/failure_reason.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/rules/hazards.h"
#include "platform/engine/log.h"
#include "platform/engine/value_text.h"

namespace game {

void EnergyBarSR::describe(engine::ClassBuilder<EnergyBarSR>& c) {
    c.field("progressBarImg", &EnergyBarSR::progressBarImg)
        .field("CanCollid", &EnergyBarSR::CanCollid)
        .field("plarerCar", &EnergyBarSR::plarerCar)
        .op("LevFailedShow", &EnergyBarSR::LevFailedShow)
        .op("showCrashes", &EnergyBarSR::showCrashes)
        .op("CanCollids", &EnergyBarSR::CanCollids);
}
PARKING_REGISTER_CLASS(EnergyBarSR);

Preferences EnergyBarSR::prefs() const {
    return context(engine()).prefs();
}

void EnergyBarSR::start() {
    plarerCar = engine().findObjectOfType<vehicle::VehicleController>();
    if (engine::Image* bar = progressBarImg.get()) bar->color = level::kBarGreen;
}

void EnergyBarSR::onCollisionEnter(const engine::Collision& collision) {
    // A collision without an object still counts as a knock; only objects with the ground tag are
    // exempt.
    engine::Image* bar = progressBarImg.get();
    // Riding over a kerb or touching the ground is driving, not a knock.
    const bool knock = !collision.gameObject || !collision.gameObject->compareTag(level::kGroundTag);
    if (bar && knock && !CanCollid && level::readyToGo(engine()) && level::mode(prefs()) == NormalMode) {
        if (bar->fillAmount > 0.0f) {
            engine::log("name::" + (collision.gameObject ? collision.gameObject->name() : std::string()));
            const float loss = rules::energyLoss(prefs().get(keys::CarID));
            // Clamping keeps the fill at 0 or above: a loss of 0.2 from 0.1 gives 0, which the
            // empty check below relies on.
            bar->fillAmount = engine::clamp01(bar->fillAmount - loss);
            callInstance(engine(), &SoundController::PlayKnockSound);
            CanCollid = true;
            // Above 0.5 the colour stays as it was. A fill of exactly 0.5 turns yellow and exactly
            // 0.25 turns red.
            if (bar->fillAmount > 0.25f && bar->fillAmount <= 0.5f)
                bar->color = level::kBarYellow;
            else if (bar->fillAmount <= 0.25f)
                bar->color = level::kBarRed;
            CanCollids();
        }
        LevFailedShow();
    }
    const vehicle::VehicleController* car = plarerCar.get();
    engine::log("speed :" + engine::formatFloat(car ? car->speed : 0.0f));
}

void EnergyBarSR::LevFailedShow() {
    engine::Image* bar = progressBarImg.get();
    if (!bar) return;
    const Preferences prefs = this->prefs();
    const int mode = level::mode(prefs);
    if (mode == NormalMode || mode == TimeMode) {
        const int cost = rules::damageCost(bar->fillAmount, level::levelIndex(prefs));
        // A negative cost means there is nothing to record, so the stored damage is left alone.
        if (cost >= 0) prefs.set(keys::Damage, cost);
        if (mode == NormalMode && bar->fillAmount < 0.25f)
            engine::log("less than .25 >" + engine::formatFloat(bar->fillAmount));
    }
    // Checked in whatever mode the method is called, unlike the damage cost above.
    if (bar->fillAmount <= 0.0f) showCrashes();
}

void EnergyBarSR::showCrashes() {
    startRoutine(failLater());
}

void EnergyBarSR::CanCollids() {
    startRoutine(coolDown());
}

engine::Routine EnergyBarSR::failLater() {
    // The panel and the freeze come after this wait, so the game runs on for a moment after the
    // last knock.
    co_await engine::waitSeconds(2.0f);
    LevelManager* manager = LevelManager::StaticInstance(engine()).get();
    if (manager) {
        showFailedPanel(manager->levFailedObj.get(), FailureCause::EnergyEmpty);
        if (engine::GameObject* controls = manager->Controller.get()) controls->setActive(false);
    }
    // Time and audio stop even when there is no level manager and so no panel to show.
    engine().clock().timeScale = 0.0f;
    engine().audio().setPaused(true);
    prefs().set(keys::energy, 0);
    // Switches the steering wheel input off, as the pause menu does.
    if (manager)
        if (vehicle::VehicleController* car = manager->PlayerSrObj.get()) car->steeringWheelInput = false;
}

engine::Routine EnergyBarSR::coolDown() {
    co_await engine::waitSeconds(3.0f);
    CanCollid = false;
}

}  // namespace game
