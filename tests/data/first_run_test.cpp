/*
 * Checks what the two first-run routines write to an in-memory preference store. Both act on the
 * stored FirstRun number: 3 marks a game already set up, which they leave alone. The full block
 * writes all starting values, while the vehicle list check gives only the first car; both then
 * leave FirstRun at 3.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/first_run.h"
#include "game/data/preference_keys.h"
#include "platform/store/preference_store.h"

namespace {
namespace keys = game::keys;

class FirstRunTest : public testing::Test {
protected:
    // Only the Coins balance varies with the starting score; Tcoins is 200 in every case.
    void expectFreshInstall(int coins) const {
        EXPECT_EQ(prefs->getInt(keys::FirstRun), 3);
        EXPECT_EQ(prefs->getInt(keys::LevelNum), 1);
        EXPECT_EQ(prefs->getInt(keys::LevelNumTM), 1);
        EXPECT_EQ(prefs->getInt(keys::controll), 1);
        EXPECT_EQ(prefs->getInt("Car0"), 3);
        EXPECT_EQ(prefs->getInt(keys::Tcoins), 200);
        EXPECT_EQ(prefs->getFloat(keys::SoundVol), 1.0f);
        EXPECT_EQ(prefs->getInt(keys::Quality), 2);
        EXPECT_EQ(prefs->getInt(keys::Coins), coins);
    }

    // Wraps the same store, so what a routine writes through it can be read back from prefs.
    game::Preferences typed() const { return game::Preferences(*prefs); }

    std::unique_ptr<store::PreferenceStore> prefs = store::PreferenceStore::inMemory();
};

TEST_F(FirstRunTest, FreshInstallGetsTheStartingValues) {
    game::runFirstRunBlock(typed());
    expectFreshInstall(200);
    EXPECT_EQ(prefs->getInt(keys::SoundVol), 0) << "the volume is a float";
    for (std::string_view untouched : std::initializer_list<std::string_view>{
             keys::Mode, keys::LevelID, keys::LevelIDTIME, keys::BusBuy, keys::TruckBuy}) {
        EXPECT_FALSE(prefs->hasKey(untouched)) << untouched;
    }
}

TEST_F(FirstRunTest, StartingScoreGoesToTheVehicleListBalanceOnly) {
    game::runFirstRunBlock(typed(), 750);
    expectFreshInstall(750);
}

TEST_F(FirstRunTest, RunsAgainWheneverFirstRunIsNotThree) {
    // The store is kept between turns, so 5000 and 12 are set again each time to show that the
    // block overwrites them with 200 and 1.
    for (int firstRun : {0, 1, 2, 4, -3}) {
        SCOPED_TRACE(firstRun);
        prefs->setInt(keys::FirstRun, firstRun);
        prefs->setInt(keys::Tcoins, 5000);
        prefs->setInt(keys::LevelNum, 12);
        game::runFirstRunBlock(typed());
        expectFreshInstall(200);
    }
}

TEST_F(FirstRunTest, LeavesAPlayedGameAlone) {
    prefs->setInt(keys::FirstRun, 3);
    prefs->setInt(keys::Tcoins, 5000);
    game::runFirstRunBlock(typed());
    EXPECT_EQ(prefs->getInt(keys::Tcoins), 5000);
    // Keys that were absent must stay absent, not merely read as a default.
    EXPECT_FALSE(prefs->hasKey(keys::Coins));
    EXPECT_FALSE(prefs->hasKey("Car0"));
}

TEST_F(FirstRunTest, VehicleListCheckGivesTheFirstCarOnly) {
    prefs->setInt(keys::FirstRun, 1);
    game::runVehicleListFirstRunCheck(typed());
    EXPECT_EQ(prefs->getInt("Car0"), 3);
    // Marks the store as set up, so the full block would now skip it and give no coins.
    EXPECT_EQ(prefs->getInt(keys::FirstRun), 3);
    EXPECT_FALSE(prefs->hasKey(keys::Tcoins));
    EXPECT_FALSE(prefs->hasKey(keys::Coins));
}

TEST_F(FirstRunTest, VehicleListCheckLeavesAPlayedGameAlone) {
    prefs->setInt(keys::FirstRun, 3);
    game::runVehicleListFirstRunCheck(typed());
    EXPECT_FALSE(prefs->hasKey("Car0"));
}

}  // namespace
