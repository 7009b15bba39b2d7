#include "game/data/first_run.h"

#include "game/data/preference_keys.h"
#include "platform/store/preference_store.h"

namespace game {
namespace {
bool firstRunDone() {
    return store::prefs().getInt(keys::FirstRun) == kFirstRunDone;
}
}  // namespace

void runFirstRunBlock(int startingScore) {
    if (firstRunDone()) return;
    store::PreferenceStore& prefs = store::prefs();
    // The order is the one the game has always used: "FirstRun" first.
    prefs.setInt(keys::FirstRun, kFirstRunDone);
    prefs.setInt(keys::LevelNum, 1);
    prefs.setInt(keys::LevelNumTM, 1);
    prefs.setInt(keys::controll, SteeringWheelControl);
    prefs.setInt(keys::Car(0), kVehicleOwned);
    prefs.setInt(keys::Tcoins, 200);
    prefs.setFloat(keys::SoundVol, 1.0f);
    prefs.setInt(keys::Quality, 2);
    prefs.setInt(keys::Coins, startingScore);
}

void runVehicleListFirstRunCheck() {
    if (firstRunDone()) return;
    store::prefs().setInt(keys::Car(0), kVehicleOwned);
    store::prefs().setInt(keys::FirstRun, kFirstRunDone);
}

}  // namespace game
