#include "game/data/preference_keys.h"
#include "game/data/sound_controller.h"
#include "game/menu/game_manager.h"
#include "game/menu/panel_steps.h"
#include "platform/store/preference_store.h"

namespace game {

void GameManager::SetMode(int mode) {
    store::prefs().setInt(keys::Mode, mode);
    SoundController::play(&SoundController::PlayButtonClickSound);
}

void GameManager::FreeMode(int weather) {
    // Each environment starts in its own scene of the free-mode round.
    const int scene = weather == 1 ? 1 : weather == 2 ? 3 : weather == 3 ? 2 : 0;
    if (scene != 0) engine::Engine::current().loadScene(scene);
}

void GameManager::LoadLevel(int index) {
    engine::Engine::current().loadScene(index);
}

void GameManager::VehicleSel(int index) {
    SoundController::play(&SoundController::playBackSound);
    switch (static_cast<VehicleType>(index)) {
        case VehicleType::Truck:
            buyOrChoose(VehicleType::Truck, kTruckPrice, keys::TruckBuy, tohideObjsTruck);
            break;
        case VehicleType::Bus:
            buyOrChoose(VehicleType::Bus, kBusPrice, keys::BusBuy, tohideObjsBus2);
            break;
        case VehicleType::Car:
            store::prefs().setInt(keys::CarID, static_cast<int>(VehicleType::Car));
            GaragetoBackMenu();
            break;
    }
    showSelectionMarks();
}

void GameManager::buyOrChoose(VehicleType vehicle, int price, std::string_view ownedKey,
                              const ObjectList& tags) {
    store::PreferenceStore& prefs = store::prefs();
    const int coins = prefs.getInt(keys::Tcoins);
    const int owned = prefs.getInt(ownedKey);
    if (coins >= price && owned == 0) {
        prefs.setInt(keys::CarID, static_cast<int>(vehicle));
        prefs.setInt(ownedKey, 1);
        prefs.setInt(keys::Tcoins, coins - price);
        GaragetoBackMenu();
    } else if (coins < price && owned == 0) {
        CashStoreShow();
    } else if (owned == 1) {
        prefs.setInt(keys::CarID, static_cast<int>(vehicle));
        panels::setActive(tags, false);
        GaragetoBackMenu();
    }
}

void GameManager::showSelectionMarks() {
    const int chosen = store::prefs().getInt(keys::CarID);
    if (chosen < 0 || chosen > static_cast<int>(VehicleType::Truck)) return;
    panels::setActive(Sel1, chosen == static_cast<int>(VehicleType::Car));
    panels::setActive(Sel2, chosen == static_cast<int>(VehicleType::Bus));
    panels::setActive(Sel3, chosen == static_cast<int>(VehicleType::Truck));
}

}  // namespace game
