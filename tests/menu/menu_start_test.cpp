/*
 * Checks what loading the menu scene does to the stored preferences, the level flags and the texts
 * on its pages. Values the menu acts on as it starts, such as FirstRun or the sign-in answer, are
 * prepared before the scene loads; a balance changed later needs one more frame to show.
 */
#include "platform/engine/camera.h"
#include "tests/menu/menu_fixture.h"

namespace {

using menutest::MenuTest;
namespace keys = game::keys;

TEST_F(MenuTest, AFreshInstallStartsWithTheStartingValues) {
    openMenu();
    EXPECT_EQ(text("TotalCoins"), "200");
    EXPECT_EQ(prefs->getInt(keys::LevelNum), 1);
    EXPECT_EQ(prefs->getInt(keys::LevelNumTM), 1);
    EXPECT_EQ(prefs->getInt(keys::Car(0)), 3);
    EXPECT_EQ(prefs->getInt(keys::BusBuy), 0);
    EXPECT_EQ(prefs->getInt(keys::TruckBuy), 0);
    EXPECT_EQ(prefs->getInt(keys::controll), 1);
    EXPECT_EQ(prefs->getFloat(keys::SoundVol), 1.0f);
    EXPECT_EQ(prefs->getInt(keys::Quality), 2);
    EXPECT_EQ(prefs->getInt(keys::Coins), 200);
}

// Only 3 keeps the stored progress: the menu then shows 5000 and stays at level 12, while 0 and 1
// start over with 200 and level 1. Every case writes all three values again because the case
// before may have reset them.
TEST_F(MenuTest, TheFirstRunBlockRunsAgainUnlessFirstRunIsThree) {
    struct Case {
        int firstRun;
        int coinsShown;
    } cases[] = {{1, 200}, {0, 200}, {3, 5000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstRun);
        prefs->setInt(keys::FirstRun, c.firstRun);
        prefs->setInt(keys::Tcoins, 5000);
        prefs->setInt(keys::LevelNum, 12);
        openMenu();
        EXPECT_EQ(text("TotalCoins"), std::to_string(c.coinsShown));
        EXPECT_EQ(prefs->getInt(keys::LevelNum), c.firstRun == 3 ? 12 : 1);
    }
}

TEST_F(MenuTest, TheMenuStartsUnpausedWithTheVersionAndTheLevelFlagsCleared) {
    // These three start as the opposite of what is expected, so the checks below prove that the
    // menu changed them.
    engine.audio().setPaused(true);
    game::LevelManager::isFromLevelComptNext(engine) = true;
    game::LevelManager::isFromLevelComptRetry(engine) = true;
    openMenu();
    EXPECT_FALSE(engine.audio().paused());
    EXPECT_EQ(text("VersionText"), std::string(engine::Device::kAppVersion) + " Version");
    EXPECT_FALSE(game::LevelManager::isFromLevelComptNext(engine));
    EXPECT_FALSE(game::LevelManager::isFromLevelComptRetry(engine));
    EXPECT_EQ(engine.device().screenWidth(), 1280);
    EXPECT_FLOAT_EQ(engine::Camera::main()->aspect, 1.7777778f);
}

// The flag acts as the request: the first load logs the placement and clears the flag, so the
// second load has nothing to ask for. The last check depends on loggedSince not counting the entry
// it has already found.
TEST_F(MenuTest, ComingHomeFromALevelAsksForTheChartboostPlacementOnce) {
    game::LevelManager::isFromLevelComptHome(engine) = true;
    engine.loadSceneNow(game::kMenuScene);
    stepFrames(1);
    EXPECT_TRUE(loggedSince(menutest::kChartboost));
    EXPECT_FALSE(game::LevelManager::isFromLevelComptHome(engine));
    engine.loadSceneNow(game::kMenuScene);
    stepFrames(1);
    EXPECT_FALSE(loggedSince(menutest::kChartboost));
}

TEST_F(MenuTest, EveryCoinTextShowsANewBalanceOnTheNextFrame) {
    openMenu();
    prefs->setInt(keys::Tcoins, 12345);
    stepFrames(1);
    for (const char* coins :
         {"TotalCoins", "ModeCoinsTxt", "LevPageTxt", "FreeModeCoinsTxt", "GarageCoinsTxt"})
        EXPECT_EQ(text(coins), "12345") << coins;
}

TEST_F(MenuTest, SignedOutThePlayerIsAGuestWhateverNameWasStored) {
    gameServices.signInSucceeds = false;
    // Stored only to be ignored: with the sign-in refused, the pages show the guest greeting and
    // the menu's own picture.
    prefs->setString(keys::name, "Alice");
    openMenu();
    stepFrames(2);
    for (const char* name : {"HomeUserName", "SelectionUserName", "ModeUserName"})
        EXPECT_EQ(text(name), "Welcome Guest") << name;
    for (const char* picture : {"HomeProfile", "SelectionProfile", "ModeProfile"})
        EXPECT_EQ(object(picture).getComponent<engine::Image>()->sprite, menu().profileSP) << picture;
}

TEST_F(MenuTest, ASignedInPlayerSeesAndKeepsTheirName) {
    gameServices.name = "Tester";
    openMenu();
    EXPECT_EQ(text("HomeUserName"), "Tester");
    EXPECT_EQ(menu().UserName, "Tester");
    EXPECT_EQ(prefs->getString(keys::name), "Tester");
}

TEST_F(MenuTest, ASignInAnsweredAfterTheMenuHasGoneTellsNobody) {
    services::install(engine, nullptr);  // the local client answers on a later frame
    engine.loadSceneNow(game::kMenuScene);
    // One frame leaves the sign-in pending when another scene replaces the menu. The three frames
    // after that give the answer time to arrive, and a stored name would show that the departed
    // menu had still handled it.
    stepFrames(1);
    engine.loadSceneNow(1);
    stepFrames(3);
    EXPECT_FALSE(prefs->hasKey(keys::name));
}

}  // namespace
