/*
 * Plays one continuous session through the automation driver, from an empty store through a level
 * and back to the menu, then into the garage. Both scripts run in the same headless session, so
 * the second starts from the page and the coins the first one left. Between the runs the test
 * looks past the driver's output and reads the store and the live scene directly.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/driver/automation_driver.h"
#include "game/data/preference_keys.h"
#include "game/menu/level_select.h"
#include "platform/engine/ui.h"
#include "tests/testkit/temp_dir.h"

namespace {

namespace keys = game::keys;

// From a fresh store through the menu into level 0 of normal mode, parked by the autopilot, and home again.
const char* const kRoad = R"(scene 0
frames 2
text TotalCoins
click PlayButton
frames 1
click SelectButton
click NormalModeButton
frames 1
click NormalLevels/Level0
frames 2
scene?
frames 5
call LevelManager.startEngineButton
call LevelManager.SeatBeltButton
autopilot
get LevelManager.levcomptObj
click HomeButton
frames 3
scene?
frames 2
text TotalCoins
click PlayButton
frames 1
click SelectButton
click NormalModeButton
frames 1
)";

// Back to the home page and into the garage with too few coins for the bus.
const char* const kGarage = R"(click NormalLevelBackButton
click SelectionBackButton
click GarageButton
click BusButton
active CashStorePanel
active GaragePanel
pref get int BusBuy
)";

TEST(FullRoadTest, AFreshPlayerWinsLevelZeroAndTheMenuShowsTheResult) {
    testkit::TempDir dir;
    app::AppOptions options;
    options.headless = true;
    options.dataDir = dir.path().string();
    app::GameSession session(options);
    std::ostringstream out, err;
    app::AutomationDriver driver(session, out, 1.0f / 60.0f);
    std::istringstream road(kRoad);
    ASSERT_EQ(driver.run(road, err), 0) << err.str() << out.str();

    store::PreferenceStore& prefs = session.store();
    // The reward is not fixed here: it only has to lift the balance above the starting 200, and
    // the menu's text must then show that same number.
    const int coins = prefs.getInt(keys::Tcoins);
    EXPECT_GT(coins, 200);
    EXPECT_EQ(out.str(),
              "text TotalCoins 200\nscene 1\nautopilot parked\nget LevelManager.levcomptObj active\n"
              "scene 0\ntext TotalCoins " +
                  std::to_string(coins) + "\n");
    // The counter is the number of open levels, so 2 opens levels 0 and 1 and puts the highlight
    // on level 1.
    EXPECT_EQ(prefs.getInt(keys::LevelNum), 2);

    engine::Engine& engine = session.engine();
    auto button = [&](int level) {
        return engine.findIncludingInactive("NormalLevels/Level" + std::to_string(level));
    };
    ASSERT_TRUE(button(1) && button(1)->activeInHierarchy());
    EXPECT_FALSE(button(1)->findChild("Lock")->activeSelf()) << "level 1 is unlocked";
    EXPECT_TRUE(button(2)->findChild("Lock")->activeSelf());
    const auto* page = engine.findObjectOfType<game::LevelSelect>();
    EXPECT_EQ(button(1)->getComponent<engine::Image>()->sprite, page->SelLevImg) << "and highlighted";
    EXPECT_EQ(button(0)->getComponent<engine::Image>()->sprite, page->unSeleImg);
    const int stars = prefs.getInt(keys::Level(0));
    // A win earns at least one star; with 2 stored, TwoStars alone may be active below.
    ASSERT_GE(stars, 1);
    const char* displays[] = {"NoStars", "OneStar", "TwoStars", "ThreeStars"};
    for (int n = 0; n <= 3; ++n)
        EXPECT_EQ(button(0)->findChild(displays[n])->activeSelf(), n == stars) << displays[n];

    // The driver keeps writing to the same stream, so the first run's text is dropped before the
    // next comparison.
    out.str("");
    std::istringstream garage(kGarage);
    ASSERT_EQ(driver.run(garage, err), 0) << err.str();
    EXPECT_EQ(out.str(), "active CashStorePanel yes\nactive GaragePanel yes\npref BusBuy 0\n");
    // A refused purchase leaves the balance untouched.
    EXPECT_EQ(prefs.getInt(keys::Tcoins), coins);
}

}  // namespace
