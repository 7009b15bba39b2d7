#include "game/level/energy_bar_sr.h"

#include "game/data/preference_keys.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/value_text.h"
#include "platform/store/preference_store.h"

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

namespace {
store::PreferenceStore& prefs() {
    return store::prefs();
}

// Damage cost by energy band (rows) and level group of five (columns).
constexpr int kDamageTable[4][6] = {
    {200, 400, 800, 1000, 3000, 6000},
    {400, 800, 1000, 3000, 6000, 12000},
    {600, 1000, 3000, 5000, 9000, 20000},
    {800, 2000, 3000, 6000, 12000, 20000},
};
}  // namespace

float EnergyBarSR::energyLoss(int vehicleIndex) {
    if (vehicleIndex == 0 || vehicleIndex == 1) return 0.25f;
    if (vehicleIndex == 2) return 0.1666f;
    return 0.0f;
}

int EnergyBarSR::damageCost(float fill, int levelIndex) {
    if (levelIndex >= level::kLevelCount) return -1;
    const int band = fill >= 0.75f ? 0 : fill >= 0.5f ? 1 : fill >= 0.25f ? 2 : 3;
    const int group = levelIndex < 0 ? 0 : levelIndex / 5;
    return kDamageTable[band][group];
}

void EnergyBarSR::start() {
    plarerCar = engine::Engine::current().findObjectOfType<vehicle::VehicleController>();
    if (engine::Image* bar = progressBarImg.get()) bar->color = level::kBarGreen;
}

void EnergyBarSR::onCollisionEnter(const engine::Collision& collision) {
    engine::Image* bar = progressBarImg.get();
    if (bar && !CanCollid && level::readyToGo() && level::mode() == NormalMode) {
        if (bar->fillAmount > 0.0f) {
            engine::log("name::" + (collision.gameObject ? collision.gameObject->name() : std::string()));
            const float loss = energyLoss(prefs().getInt(keys::CarID));
            bar->fillAmount = engine::clamp01(bar->fillAmount - loss);
            CanCollid = true;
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
    const int mode = level::mode();
    if (mode == NormalMode || mode == TimeMode) {
        const int cost = damageCost(bar->fillAmount, level::levelIndex());
        if (cost >= 0) prefs().setInt(keys::Damage, cost);
        if (mode == NormalMode && bar->fillAmount < 0.25f)
            engine::log("less than .25 >" + engine::formatFloat(bar->fillAmount));
    }
    if (bar->fillAmount <= 0.0f) showCrashes();
}

void EnergyBarSR::showCrashes() {
    startRoutine(failLater());
}

void EnergyBarSR::CanCollids() {
    startRoutine(coolDown());
}

engine::Routine EnergyBarSR::failLater() {
    co_await engine::waitSeconds(2.0f);
    LevelManager* manager = LevelManager::StaticInstance.get();
    if (manager) {
        if (engine::GameObject* panel = manager->levFailedObj.get()) panel->setActive(true);
        if (engine::GameObject* controls = manager->Controller.get()) controls->setActive(false);
    }
    engine::Engine::current().clock().timeScale = 0.0f;
    engine::Engine::current().audio().setPaused(true);
    prefs().setInt(keys::energy, 0);
    if (manager)
        if (vehicle::VehicleController* car = manager->PlayerSrObj.get()) car->steeringWheelInput = false;
}

engine::Routine EnergyBarSR::coolDown() {
    co_await engine::waitSeconds(3.0f);
    CanCollid = false;
}

}  // namespace game
