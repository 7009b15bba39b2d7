/*
 * Drives the menu through text scripts and compares what they print with the expected lines. A
 * script runs in a game session of its own, so a test that loops over cases carries nothing from
 * one case to the next. Clicks, frames and keys print nothing here, while the queries active,
 * text, pref get and scene? answer in script order, so one comparison checks a whole sequence of
 * steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/testkit/script_session.h"

namespace {

// Runs a script on a fresh game and returns what it printed; a failed script fails the test.
std::string play(const std::string& script) {
    testkit::ScriptSession game;
    auto result = game.runScript(script);
    // EXPECT is used because the ASSERT macros do not compile in a function that returns a string.
    // After a failure the output still goes back, so the caller's comparison reports too.
    EXPECT_EQ(result.exitCode, 0) << result.err << "\nin:\n" << script;
    return result.out;
}

TEST(MenuScreensTest, TheGarageIsDrawnAloneAndGivesBackThePageItOpenedOver) {
    struct Case {
        const char* open;
        const char* page;
    } cases[] = {
        {"click GarageButton\n", "HomePage"},
        {"click PlayButton\nframes 1\nclick SelectButton\nclick SelectionGarageButton\n", "SelectionPage"}};
    for (const Case& c : cases) {
        const std::string page(c.page);
        // Asks for both states twice: once the garage is open the page must be off and the panel
        // on, and after one escape press the two must have swapped.
        std::string out = play("scene 0\nframes 2\n" + std::string(c.open) + "frames 1\n" + "active " + page +
                               "\nactive GaragePanel\nkey down escape\nframes 1\nkey up " +
                               "escape\nframes 1\nactive " + page + "\nactive GaragePanel\n");
        EXPECT_EQ(out, "active " + page + " no\nactive GaragePanel yes\nactive " + page +
                           " yes\nactive GaragePanel no\n");
    }
}

// The bus price of 40000 uses up Tcoins and the truck is paid from Coins, so Tcoins must read 0
// from then on. CarID goes back to 0 before the second visit to the garage, so the final 2 shows
// that pressing the truck there chose it.
TEST(MenuScreensTest, AVehicleBoughtInEitherShopIsOwnedInBoth) {
    // The bus from the garage's cash, then the list shows it owned; the truck from the list's coins, then the
    // garage chooses it without charging or opening the cash store.
    std::string out = play(
        "scene 0\npref set int Tcoins 40000\nframes 2\nclick GarageButton\nclick BusButton\nframes 1\n"
        "pref get int Car1\nclick PlayButton\nframes 1\ntext CarValue\n"
        "pref set int Coins 4000\nclick NextCarButton\nclick BuyButton\npref get int TruckBuy\ntext "
        "CarValue\n"
        "pref get int Tcoins\nclick SelectButton\npref set int CarID 0\nclick SelectionGarageButton\n"
        "click TruckButton\nframes 1\npref get int CarID\npref get int Tcoins\nactive CashStorePanel\n");
    EXPECT_EQ(out,
              "pref Car1 3\ntext CarValue OWNED\npref TruckBuy 1\ntext CarValue OWNED\npref Tcoins 0\n"
              "pref CarID 2\npref Tcoins 0\nactive CashStorePanel no\n");
}

TEST(MenuScreensTest, TheBackKeyOpensTheExitPromptOnOneBackground) {
    std::string out = play(
        "scene 0\nframes 2\nkey down escape\nframes 1\nkey up escape\nframes 1\nactive ExitPanel\n"
        "active ExitAd1\nactive ExitAd2\nactive ExitAd3\nactive ExitAd4\nactive ExitAd5\n");
    EXPECT_EQ(out,
              "active ExitPanel yes\nactive ExitAd1 yes\nactive ExitAd2 no\nactive ExitAd3 no\n"
              "active ExitAd4 no\nactive ExitAd5 no\n");
}

// With no coins the purchase fails and opens the shop panel. The page is left while the panel is
// still open, so the second answer shows whether leaving closed it.
TEST(MenuScreensTest, TheListsShopPanelClosesWithItsPage) {
    std::string out = play(
        "scene 0\npref set int Coins 0\nframes 2\nclick PlayButton\nframes 1\nclick NextCarButton\n"
        "click BuyButton\nactive ShopPanel\nclick SelectionBackButton\nframes 1\nclick PlayButton\nframes 1\n"
        "active ShopPanel\n");
    EXPECT_EQ(out, "active ShopPanel yes\nactive ShopPanel no\n");
}

TEST(MenuScreensTest, EachFreeModeButtonIsNamedAfterTheSceneItLoads) {
    // Indexed by scene number, so the first entry only fills place 0.
    const char* names[] = {"", "OLD TOWN BY DAY", "OLD TOWN PARK AT SUNSET", "DESERT OUTPOST"};
    for (int weather = 1; weather <= 3; ++weather) {
        const std::string button = "FreeMode" + std::to_string(weather) + "Button";
        std::string out = play("scene 0\nframes 2\ntext " + button +
                               "/Text\nclick PlayButton\nframes 1\nclick SelectButton\nclick FreeModeButton\n"
                               "frames 1\nclick " +
                               button + "\nframes 2\nscene?\n");
        // The scene line is printed last, so the search runs from the end. If it began with "scene
        // 2", skipping six characters would leave stoi the 2, and the label would have to be OLD
        // TOWN PARK AT SUNSET.
        const size_t sceneAt = out.rfind("scene ");
        ASSERT_NE(sceneAt, std::string::npos) << out;
        const int scene = std::stoi(out.substr(sceneAt + 6));
        // Has to stop the test, because any other number would read outside the names.
        ASSERT_TRUE(scene >= 1 && scene <= 3) << out;
        EXPECT_EQ(out.substr(0, sceneAt), "text " + button + "/Text " + names[scene] + "\n");
    }
}

TEST(MenuScreensTest, EveryPageNamesTheBalanceItShows) {
    std::string out = play(
        "scene 0\npref set int Tcoins 2270\nframes 2\ntext TotalCoinsCaption\ntext TotalCoins\n"
        "text LevPageTxtTIME\ntext GarageCoinsTxtCaption\ntext CoinsCaption\ntext BusPrice\n");
    EXPECT_EQ(out,
              "text TotalCoinsCaption CASH $\ntext TotalCoins 2270\ntext LevPageTxtTIME 2270\n"
              "text GarageCoinsTxtCaption CASH $\ntext CoinsCaption COINS\ntext BusPrice $ 40000\n");
}

TEST(MenuScreensTest, TheRoundHomeIconsSayWhatTheyDoAndWhatTheyMiss) {
    // After "reach none" the privacy button brings up the notice about the missing network, which
    // must be gone again four seconds later.
    std::string out = play(
        "scene 0\nframes 2\ntext SettingsButton/Caption\ntext PrivacyButton/Caption\ntext "
        "ExitButton/Caption\n"
        "reach none\nclick PrivacyButton\nframes 1\nactive HomeNotice\ntext HomeNotice\nseconds 4\n"
        "active HomeNotice\n");
    EXPECT_EQ(
        out,
        "text SettingsButton/Caption SETTINGS\ntext PrivacyButton/Caption PRIVACY\n"
        "text ExitButton/Caption EXIT\nactive HomeNotice yes\n"
        "text HomeNotice No network: connect to the internet to open this page\nactive HomeNotice no\n");
}

TEST(MenuScreensTest, TheVehicleListShowsThePowerOfTheFirstVehicleAtOnce) {
    std::string out = play("scene 0\nframes 2\nclick PlayButton\nframes 1\nactive PowerDisplays/Power0\n");
    EXPECT_EQ(out, "active PowerDisplays/Power0 yes\n");
}

}  // namespace
