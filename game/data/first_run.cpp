/*
 * Writes the starting preferences of a new installation. Both functions test the same "FirstRun"
 * mark and write it themselves, so whichever runs first turns the other into a no-op.
 */
#include "game/data/first_run.h"

#include "game/data/preference_keys.h"

namespace game {
namespace {
bool firstRunDone(const Preferences& prefs) {
    return prefs.get(keys::FirstRun) == kFirstRunDone;
}
}  // namespace

void runFirstRunBlock(const Preferences& prefs, int startingScore) {
    if (firstRunDone(prefs)) return;
    // The order is the one the game has always used: "FirstRun" first.
    prefs.writeFirstRun(keys::FirstRun);
    prefs.writeFirstRun(keys::LevelNum);
    prefs.writeFirstRun(keys::LevelNumTM);
    prefs.writeFirstRun(keys::controll);
    prefs.writeFirstRun(keys::Car(0));
    prefs.writeFirstRun(keys::Tcoins);
    prefs.writeFirstRun(keys::SoundVol);
    prefs.writeFirstRun(keys::Quality);
    // The caller supplies the starting coins, so they are written with a plain `set`.
    prefs.set(keys::Coins, startingScore);
}

void runVehicleListFirstRunCheck(const Preferences& prefs) {
    if (firstRunDone(prefs)) return;
    // Here the mark goes last, after the car has been written.
    prefs.writeFirstRun(keys::Car(0));
    prefs.writeFirstRun(keys::FirstRun);
}

}  // namespace game
