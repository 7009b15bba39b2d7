/*
 * Checks buying and choosing vehicles through the garage's buttons, judging the result by the
 * stored car id, the ownership keys, both coin balances and the panels showing. The store outlives
 * each reload of the menu within a test, so cases reset what they depend on. Whatever the menu
 * should show from the start, such as the chosen car or an owned vehicle, is stored before it
 * opens.
 */
#include "tests/menu/menu_fixture.h"

namespace {

using menutest::MenuTest;
namespace keys = game::keys;

class GaragePurchaseTest : public MenuTest {
protected:
    // Opens the garage with the given Tcoins. Coins gets a value of its own, 77, so that spending
    // from the wrong balance shows. The sound of the opening click is stopped, leaving sound() to
    // report what the test does next.
    void openGarage(int coins) {
        prefs->setInt(keys::FirstRun, 3);
        prefs->setInt(keys::Tcoins, coins);
        prefs->setInt(keys::Coins, 77);
        openMenu();
        click("GarageButton");
        stopSound();
    }
};

TEST_F(GaragePurchaseTest, AVehicleIsBoughtWithEnoughCoinsAndOtherwiseTheCashStoreOpens) {
    // Each price is tried on both sides of its edge: 40000 buys the bus and leaves 0, while 39999
    // buys nothing and stays whole.
    struct Case {
        const char* button;
        std::string_view ownedKey;
        int coins, carId, coinsLeft;
        bool bought;
    } cases[] = {
        {"BusButton", keys::BusBuy, 40000, 1, 0, true},
        {"BusButton", keys::BusBuy, 39999, 0, 39999, false},
        {"TruckButton", keys::TruckBuy, 80000, 2, 0, true},
        {"TruckButton", keys::TruckBuy, 79999, 0, 79999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.coins));
        // A vehicle bought in either shop is owned in both: every record of it starts clear.
        for (const std::string& owned :
             {keys::BusBuy.key(), keys::TruckBuy.key(), keys::Car(1).key(), keys::Car(2).key()})
            prefs->setInt(owned, 0);
        // A refused purchase must leave the id at 0, which says something only if the previous
        // case's choice is cleared.
        prefs->setInt(keys::CarID, 0);
        openGarage(c.coins);
        click(c.button);
        EXPECT_EQ(prefs->getInt(keys::CarID), c.carId);
        EXPECT_EQ(prefs->getInt(c.ownedKey), c.bought ? 1 : 0);
        EXPECT_EQ(prefs->getInt(keys::Tcoins), c.coinsLeft);
        EXPECT_EQ(prefs->getInt(keys::Coins), 77) << "the garage never spends the list's balance";
        // A sale closes the garage; a refusal keeps it open along with the cash store.
        EXPECT_EQ(shown("GaragePanel"), !c.bought);
        EXPECT_EQ(shown("CashStorePanel"), !c.bought);
    }
}

TEST_F(GaragePurchaseTest, PriceTagsGoOnlyWhenTheBoughtVehicleIsChosenAgainOrTheMenuReopens) {
    openGarage(40000);
    click("BusButton");
    // The purchase itself leaves the tags up; choosing the bus a second time takes them down.
    EXPECT_TRUE(object("BusPrice").activeSelf());
    EXPECT_TRUE(object("BusLock").activeSelf());
    click("GarageButton");
    click("BusButton");
    EXPECT_FALSE(object("BusPrice").activeSelf());
    EXPECT_FALSE(object("BusLock").activeSelf());
    EXPECT_EQ(prefs->getInt(keys::Tcoins), 0) << "choosing an owned vehicle costs nothing";

    // Ownership is written straight to the store, so only the reload can remove the truck's tag.
    prefs->setInt(keys::TruckBuy, 1);
    openMenu();
    EXPECT_FALSE(object("TruckPrice").activeSelf());
    EXPECT_FALSE(object("BusPrice").activeSelf());
}

TEST_F(GaragePurchaseTest, TheOwnedTruckIsChosenAgainForNothing) {
    prefs->setInt(keys::TruckBuy, 1);
    // 100 coins are far below the truck's price, so only ownership lets the click succeed.
    openGarage(100);
    click("TruckButton");
    EXPECT_EQ(prefs->getInt(keys::CarID), 2);
    EXPECT_EQ(prefs->getInt(keys::Tcoins), 100);
    EXPECT_FALSE(shown("GaragePanel"));
    EXPECT_EQ(sound(), "back");
}

TEST_F(GaragePurchaseTest, SelectionMarksFollowTheChosenVehicle) {
    struct Case {
        int carId;
        bool sel1, sel2, sel3;
    } cases[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carId);
        prefs->setInt(keys::CarID, c.carId);
        openMenu();
        EXPECT_EQ(object("CarSel").activeSelf(), c.sel1);
        EXPECT_EQ(object("BusSel").activeSelf(), c.sel2);
        EXPECT_EQ(object("TruckSel").activeSelf(), c.sel3);
    }
    // Id 4 belongs to none of the garage's three vehicles.
    prefs->setInt(keys::CarID, 4);
    openMenu();
    EXPECT_TRUE(object("CarSel").activeSelf()) << "a list vehicle leaves the marks as the scene set them";
    EXPECT_FALSE(object("BusSel").activeSelf());
    openGarage(0);
    click("CarButton");
    EXPECT_EQ(prefs->getInt(keys::CarID), 0);
    EXPECT_TRUE(object("CarSel").activeSelf());
}

}  // namespace
