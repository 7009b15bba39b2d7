/*
 * Stores the player's choices of mode and vehicle and starts scenes. A garage button enters
 * through VehicleSel(), which takes the car directly and sends the bus and the truck through
 * buyOrChoose(). The outcome lives in the preferences (CarID, ownership and Tcoins), and the
 * selection marks are redrawn from there.
 */
#include "game/data/preference_keys.h"
#include "game/data/run_context.h"
#include "game/data/sound_controller.h"
#include "game/menu/game_manager.h"
#include "game/menu/panel_steps.h"
#include "game/menu/vehicle_ownership.h"
#include "game/rules/level_rules.h"
#include "game/rules/prices.h"

namespace game {

void GameManager::SetMode(int mode) {
    // The cast checks nothing, so the caller must pass the number of an existing GameMode.
    prefs().set(keys::Mode, static_cast<GameMode>(mode));
    callInstance(engine(), &SoundController::PlayButtonClickSound);
}

// A start scene of 0 counts as none, and then nothing is loaded.
void GameManager::FreeMode(int weather) {
    // Each environment starts in its own scene of the free-mode round.
    if (const int scene = rules::freeModeStartScene(weather)) engine().loadScene(scene);
}

void GameManager::LoadLevel(int index) {
    engine().loadScene(index);
}

void GameManager::VehicleSel(int index) {
    callInstance(engine(), &SoundController::playBackSound);
    switch (static_cast<VehicleType>(index)) {
        case VehicleType::Truck:
            buyOrChoose(VehicleType::Truck, rules::kTruckPrice, tohideObjsTruck);
            break;
        case VehicleType::Bus:
            buyOrChoose(VehicleType::Bus, rules::kBusPrice, tohideObjsBus2);
            break;
        case VehicleType::Car:
            // The car has no price and needs no ownership check.
            prefs().set(keys::CarID, static_cast<int>(VehicleType::Car));
            GaragetoBackMenu();
            break;
    }
    // Redrawn after every outcome; when the vehicle was too dear, CarID is unchanged and so are
    // the marks.
    showSelectionMarks();
}

void GameManager::buyOrChoose(VehicleType vehicle, int price, const ObjectList& tags) {
    const Preferences prefs = this->prefs();
    // One reading serves both the decision and the payment: a purchase at 500 coins and a price of
    // 300 stores 200.
    const int coins = prefs.get(keys::Tcoins);
    const int index = static_cast<int>(vehicle);
    // Bought in either shop, the vehicle is owned in both.
    switch (rules::garageChoice(coins, price, vehicleOwned(prefs, index))) {
        case rules::GarageChoice::Buy:
            prefs.set(keys::CarID, index);
            recordOwned(prefs, index);
            prefs.set(keys::Tcoins, coins - price);
            GaragetoBackMenu();
            break;
        case rules::GarageChoice::TooDear:
            // The garage stays open under the store, and neither CarID nor the coins change.
            CashStoreShow();
            break;
        case rules::GarageChoice::Choose:
            prefs.set(keys::CarID, index);
            // start() hides the tags of vehicles owned by then; one that became owned later can
            // still show them here.
            panels::setActive(tags, false);
            GaragetoBackMenu();
            break;
    }
}

void GameManager::showSelectionMarks() {
    const int chosen = prefs().get(keys::CarID);
    // A CarID outside the three garage vehicles leaves the marks as they were; otherwise exactly
    // one is switched on.
    if (chosen < 0 || chosen > static_cast<int>(VehicleType::Truck)) return;
    panels::setActive(Sel1, chosen == static_cast<int>(VehicleType::Car));
    panels::setActive(Sel2, chosen == static_cast<int>(VehicleType::Bus));
    panels::setActive(Sel3, chosen == static_cast<int>(VehicleType::Truck));
}

}  // namespace game
