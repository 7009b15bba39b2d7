/*
 * Shows the vehicles one at a time: each browsing step destroys the tagged copy, makes a new one,
 * and refreshes the lock, buttons, power display and price. These helpers all work from `ID`, so
 * it has to be set before they run. Buying records ownership and takes the price from the balance;
 * selecting an owned vehicle then swaps the list's panel for the next one.
 */
#include "game/menu/car_select.h"

#include "game/data/first_run.h"
#include "game/data/preference_keys.h"
#include "game/data/run_context.h"
#include "game/menu/model_copy.h"
#include "game/menu/panel_steps.h"
#include "game/menu/vehicle_ownership.h"
#include "game/rules/prices.h"
#include "platform/engine/log.h"

namespace game {

void CarSelect::describe(engine::ClassBuilder<CarSelect>& c) {
    c.op("NextCar", &CarSelect::NextCar)
        .op("PrevCar", &CarSelect::PrevCar)
        .op("BuyCar", &CarSelect::BuyCar)
        .op("SelectCar", &CarSelect::SelectCar)
        .op("showPowerOnStart", &CarSelect::showPowerOnStart)
        .field("cars", &CarSelect::cars)
        .field("Values", &CarSelect::Values)
        .field("Lock", &CarSelect::Lock)
        .field("Shop", &CarSelect::Shop)
        .field("Buy", &CarSelect::Buy)
        .field("Select", &CarSelect::Select)
        .field("ID", &CarSelect::ID)
        .field("TotalScore", &CarSelect::TotalScore)
        .field("CarValue", &CarSelect::CarValue)
        .field("CarSelectObj", &CarSelect::CarSelectObj)
        .field("LevelPgObj", &CarSelect::LevelPgObj)
        .field("powerAnim", &CarSelect::powerAnim)
        .field("tempG", &CarSelect::tempG)
        .computed("shownModel", [](CarSelect& s) { return s.tempG ? s.tempG->name() : std::string(); });
}
PARKING_REGISTER_CLASS(CarSelect);

void CarSelect::onDisable() {
    // The shop panel belongs to the list: it closes when the list's page goes away.
    panels::setActive(Shop, false);
}

void CarSelect::start() {
    const Preferences prefs = context(engine()).prefs();
    // Runs before the vehicle, balance and ownership are read, so anything it stores is already in
    // place for them.
    runVehicleListFirstRunCheck(prefs);
    ID = prefs.get(keys::CarID);
    if (ID < 0 || static_cast<size_t>(ID) >= cars.size()) {
        // "CarID" from a damaged store, or a garage vehicle this list does not have.
        engine::log("CarSelect: vehicle " + std::to_string(ID) + " is not in the list; showing vehicle 0");
        ID = 0;
    }
    showModel();
    panels::setText(TotalScore, std::to_string(prefs.get(keys::Coins)));
    showPrice();
    // The power display of the vehicle shown from the first look, not only after browsing.
    showPowerOnStart();
    panels::setActive(Lock, !owned());
    panels::setActive(Buy, !owned());
}

void CarSelect::NextCar() {
    // Stops at the end instead of wrapping: with five vehicles, 4 stays 4. Casting the size to int
    // before subtracting makes an empty list give -1 rather than a huge unsigned number, so `ID`
    // stays put.
    browseTo(ID < static_cast<int>(cars.size()) - 1 ? ID + 1 : ID);
}

void CarSelect::PrevCar() {
    browseTo(ID > 0 ? ID - 1 : ID);
}

void CarSelect::browseTo(int id) {
    ID = id;
    context(engine()).prefs().set(keys::CarID, ID);
    engine::Engine& engine = this->engine();
    // Every tagged copy goes, so two presses in one frame still leave a single model.
    for (engine::GameObject* shown : engine.findAllWithTag(kShownTag)) engine.destroy(shown);
    // The new copy carries the same tag, so it may only be made after the old ones have been
    // collected, or it would be destroyed with them.
    showModel();
    const bool isOwned = owned();
    panels::setActive(Lock, !isOwned);
    panels::setActive(Buy, !isOwned);
    panels::setActive(Select, isOwned);
    showPowerOnStart();
    showPrice();
}

void CarSelect::showModel() {
    // Index 0 can still miss when the list is empty, and a slot may be null; then no copy is made
    // and `tempG` is left as it was.
    if (ID < 0 || static_cast<size_t>(ID) >= cars.size() || !cars[static_cast<size_t>(ID)]) return;
    engine::GameObject* copy = copyModel(*cars[static_cast<size_t>(ID)]);
    copy->setTag(std::string(kShownTag));
    copy->setActive(true);
    // Without a display point the copy keeps the position and rotation it was made with.
    if (point) {
        copy->transform().setPosition(point->transform().position());
        copy->transform().setRotation(point->transform().rotation());
    }
    tempG = copy;
}

void CarSelect::showPowerOnStart() {
    // Hides every display before the range check, so a vehicle that has no display of its own
    // shows none instead of the previous one's.
    for (const auto& anim : powerAnim)
        if (anim) anim->gameObject().setActive(false);
    if (ID < 0 || static_cast<size_t>(ID) >= powerAnim.size()) return;
    if (const auto& anim = powerAnim[static_cast<size_t>(ID)]) {
        anim->gameObject().setActive(true);
        anim->restart();
    }
}

void CarSelect::BuyCar() {
    const Preferences prefs = context(engine()).prefs();
    const int coins = prefs.get(keys::Coins);
    // Too low a balance leaves coins and ownership untouched and only opens the shop panel.
    if (!rules::canAfford(coins, price())) {
        panels::setActive(Shop, true);
        return;
    }
    recordOwned(prefs, ID);
    // For example, 500 coins and a price of 300 store 200, which the balance line then reads back.
    prefs.set(keys::Coins, coins - price());
    panels::setActive(Lock, false);
    panels::setActive(Buy, false);
    panels::setActive(Select, true);
    panels::setText(TotalScore, std::to_string(prefs.get(keys::Coins)));
    // Relies on ownership being recorded above: the line turns from the price to the owned text
    // only once `owned()` is true.
    showPrice();
}

void CarSelect::SelectCar() {
    // Browsing also reaches vehicles not yet bought; for those the press does nothing and the list
    // stays open.
    if (!owned()) return;
    context(engine()).prefs().set(keys::CarID, ID);
    panels::setActive(CarSelectObj, false);
    panels::setActive(LevelPgObj, true);
}

bool CarSelect::owned() const {
    return vehicleOwned(context(engine()).prefs(), ID);
}

void CarSelect::showPrice() {
    panels::setText(CarValue, owned() ? std::string(kOwnedText) : std::to_string(price()));
}

int CarSelect::price() const {
    return rules::listPrice(Values, ID);
}

}  // namespace game
