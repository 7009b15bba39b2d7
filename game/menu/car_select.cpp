#include "game/menu/car_select.h"

#include "game/data/first_run.h"
#include "game/data/preference_keys.h"
#include "game/menu/model_copy.h"
#include "game/menu/panel_steps.h"
#include "platform/engine/log.h"
#include "platform/store/preference_store.h"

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

void CarSelect::start() {
    runVehicleListFirstRunCheck();
    ID = store::prefs().getInt(keys::CarID);
    if (ID < 0 || static_cast<size_t>(ID) >= cars.size()) {
        // "CarID" from a damaged store, or a garage vehicle this list does not have.
        engine::log("CarSelect: vehicle " + std::to_string(ID) + " is not in the list; showing vehicle 0");
        ID = 0;
    }
    showModel();
    panels::setText(TotalScore, std::to_string(store::prefs().getInt(keys::Coins)));
    panels::setText(CarValue, std::to_string(price()));
    panels::setActive(Lock, !owned());
    panels::setActive(Buy, !owned());
}

void CarSelect::NextCar() {
    browseTo(ID < static_cast<int>(cars.size()) - 1 ? ID + 1 : ID);
}

void CarSelect::PrevCar() {
    browseTo(ID > 0 ? ID - 1 : ID);
}

void CarSelect::browseTo(int id) {
    ID = id;
    store::prefs().setInt(keys::CarID, ID);
    engine::Engine& engine = engine::Engine::current();
    // Every tagged copy goes, so two presses in one frame still leave a single model.
    for (engine::GameObject* shown : engine.findAllWithTag(kShownTag)) engine.destroy(shown);
    showModel();
    const bool isOwned = owned();
    panels::setActive(Lock, !isOwned);
    panels::setActive(Buy, !isOwned);
    panels::setActive(Select, isOwned);
    showPowerOnStart();
    panels::setText(CarValue, std::to_string(price()));
}

void CarSelect::showModel() {
    if (ID < 0 || static_cast<size_t>(ID) >= cars.size() || !cars[static_cast<size_t>(ID)]) return;
    engine::GameObject* copy = copyModel(*cars[static_cast<size_t>(ID)]);
    copy->setTag(std::string(kShownTag));
    copy->setActive(true);
    if (point) {
        copy->transform().setPosition(point->transform().position());
        copy->transform().setRotation(point->transform().rotation());
    }
    tempG = copy;
}

void CarSelect::showPowerOnStart() {
    for (const auto& anim : powerAnim)
        if (anim) anim->gameObject().setActive(false);
    if (ID < 0 || static_cast<size_t>(ID) >= powerAnim.size()) return;
    if (const auto& anim = powerAnim[static_cast<size_t>(ID)]) {
        anim->gameObject().setActive(true);
        anim->restart();
    }
}

void CarSelect::BuyCar() {
    store::PreferenceStore& prefs = store::prefs();
    const int coins = prefs.getInt(keys::Coins);
    if (coins < price()) {
        panels::setActive(Shop, true);
        return;
    }
    prefs.setInt(keys::Car(ID), kVehicleOwned);
    prefs.setInt(keys::Coins, coins - price());
    panels::setActive(Lock, false);
    panels::setActive(Buy, false);
    panels::setActive(Select, true);
    panels::setText(TotalScore, std::to_string(prefs.getInt(keys::Coins)));
}

void CarSelect::SelectCar() {
    if (!owned()) return;
    store::prefs().setInt(keys::CarID, ID);
    panels::setActive(CarSelectObj, false);
    panels::setActive(LevelPgObj, true);
}

bool CarSelect::owned() const {
    return store::prefs().getInt(keys::Car(ID)) == kVehicleOwned;
}

int CarSelect::price() const {
    return ID >= 0 && static_cast<size_t>(ID) < Values.size() ? Values[static_cast<size_t>(ID)] : 0;
}

}  // namespace game
