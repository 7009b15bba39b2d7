#include "game/menu/car_select.h"
#include "game/menu/change_materials.h"
#include "platform/engine/mesh_renderer.h"
#include "tests/menu/menu_fixture.h"

namespace {

using menutest::MenuTest;
namespace keys = game::keys;

class VehicleListTest : public MenuTest {
protected:
    /// Opens the selection page, where the list starts, with the shown vehicle and both balances given.
    void openList(int carId, int coins = 200) {
        openMenu();
        prefs->setInt(keys::CarID, carId);
        prefs->setInt(keys::Coins, coins);
        prefs->setInt(keys::Tcoins, 999);
        click("PlayButton");
        stepFrames(1);
    }
    game::CarSelect& list() { return *engine.findObjectOfType<game::CarSelect>(true); }
    /// Names of the models showing now (the ones tagged for the list).
    std::vector<std::string> shownModels() {
        std::vector<std::string> names;
        for (engine::GameObject* model : engine.findAllWithTag("Player")) names.push_back(model->name());
        return names;
    }
    bool powerShowing(int id) { return shown("PowerDisplays/Power" + std::to_string(id)); }
};

TEST_F(VehicleListTest, StartsOnTheChosenVehicleWithItsPriceAndTheListsBalance) {
    openList(1);
    EXPECT_EQ(list().ID, 1);
    EXPECT_EQ(shownModels(), std::vector<std::string>{"Vehicle1"});
    const engine::Transform& point = object("ShowPoint").transform();
    EXPECT_EQ(list().tempG->transform().position(), point.position());
    EXPECT_EQ(text("TotalScore"), "200");
    EXPECT_EQ(text("CarValue"), std::to_string(list().Values[1]));
    EXPECT_TRUE(shown("CarLock"));
    EXPECT_TRUE(shown("BuyButton"));
}

TEST_F(VehicleListTest, NextAndPreviousStopAtTheEndsButStillChooseAndReplaceTheModel) {
    struct Case {
        int start;
        bool next;
        int lands;
    } cases[] = {{5, true, 5}, {0, false, 0}, {2, true, 3}, {2, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + (c.next ? " next" : " previous"));
        openList(c.start);
        prefs->setInt(keys::CarID, 99);
        const engine::GameObject* before = list().tempG.get();
        click(c.next ? "NextCarButton" : "PrevCarButton");
        stepFrames(1);
        EXPECT_EQ(list().ID, c.lands);
        EXPECT_EQ(prefs->getInt(keys::CarID), c.lands);
        EXPECT_EQ(shownModels(), std::vector<std::string>{"Vehicle" + std::to_string(c.lands)});
        EXPECT_NE(list().tempG.get(), before) << "a fresh copy replaces the old one";
        for (int id = 0; id < 6; ++id) EXPECT_EQ(powerShowing(id), id == c.lands) << id;
        const bool owned = prefs->getInt(keys::Car(c.lands)) == 3;
        EXPECT_EQ(text("CarValue"),
                  owned ? std::string("OWNED") : std::to_string(list().Values[static_cast<size_t>(c.lands)]));
    }
}

TEST_F(VehicleListTest, TwoPressesInOneFrameLeaveOneModel) {
    openList(0);
    click("NextCarButton");
    click("NextCarButton");
    stepFrames(1);
    EXPECT_EQ(shownModels(), std::vector<std::string>{"Vehicle2"});
}

TEST_F(VehicleListTest, BrowsingToAVehicleNotOwnedShowsTheLockAndBuyInsteadOfSelect) {
    openList(0);
    click("NextCarButton");
    EXPECT_TRUE(shown("CarLock"));
    EXPECT_TRUE(shown("BuyButton"));
    EXPECT_FALSE(shown("SelectButton"));
    click("PrevCarButton");
    EXPECT_FALSE(shown("CarLock"));
    EXPECT_FALSE(shown("BuyButton"));
    EXPECT_TRUE(shown("SelectButton"));
}

TEST_F(VehicleListTest, BuyingSpendsTheListsBalanceOnlyOrShowsTheShop) {
    openList(3, 200);
    click("BuyButton");
    EXPECT_EQ(prefs->getInt(keys::Car(3)), 3);
    EXPECT_EQ(prefs->getInt(keys::Coins), 0);
    EXPECT_EQ(prefs->getInt(keys::Tcoins), 999);
    EXPECT_EQ(text("TotalScore"), "0");
    EXPECT_FALSE(shown("CarLock"));
    EXPECT_FALSE(shown("BuyButton"));
    EXPECT_TRUE(shown("SelectButton"));

    click("NextCarButton");
    click("BuyButton");
    EXPECT_TRUE(shown("ShopPanel"));
    EXPECT_FALSE(prefs->hasKey(keys::Car(4)));
    EXPECT_EQ(prefs->getInt(keys::Coins), 0);
    click("ShopCashStoreButton");
    EXPECT_TRUE(shown("CashStorePanel"));
}

TEST_F(VehicleListTest, OnlyAnOwnedVehicleCanBeSelected) {
    openList(1);
    click("SelectButton");
    EXPECT_TRUE(shown("VehicleList"));
    EXPECT_EQ(prefs->getInt(keys::CarID), 1) << "browsing already chose it";
    click("PrevCarButton");
    click("SelectButton");
    EXPECT_EQ(prefs->getInt(keys::CarID), 0);
    EXPECT_FALSE(shown("VehicleList"));
    EXPECT_TRUE(shown("ModeButtons"));
}

TEST_F(VehicleListTest, AChosenVehicleTheListDoesNotHaveShowsTheFirstOne) {
    openList(42);
    EXPECT_EQ(list().ID, 0);
    EXPECT_EQ(shownModels(), std::vector<std::string>{"Vehicle0"});
    EXPECT_TRUE(loggedSince("vehicle 42 is not in the list"));
}

TEST_F(MenuTest, TheListsOwnFirstRunCheckGivesTheFirstCar) {
    engine.registerScene(9, "list only",
                         [] { engine::GameObject::create("List")->addComponent<game::CarSelect>(); });
    engine.loadSceneNow(9);
    stepFrames(1);
    EXPECT_EQ(prefs->getInt(keys::Car(0)), 3);
    EXPECT_EQ(prefs->getInt(keys::FirstRun), 3);
    EXPECT_FALSE(prefs->hasKey(keys::Tcoins)) << "only the menu's block writes the coins";
}

TEST_F(MenuTest, ColourButtonsRepaintTheChosenVehicleByTheirName) {
    openMenu();
    auto* first = object("ColourButtons/0").getComponent<game::ChangeMaterials>();
    const auto& colours = first->newcolor;
    struct Case {
        const char* button;
        int carId;
        int colour;
    } cases[] = {{"ColourButtons/0", 0, 0}, {"ColourButtons/13", 2, 13}, {"ColourButtons/7", 5, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        prefs->setInt(keys::CarID, c.carId);
        object(c.button).getComponent<game::ChangeMaterials>()->changeCol();
        EXPECT_EQ(first->materials[static_cast<size_t>(c.carId)]->color,
                  colours[static_cast<size_t>(c.colour)]);
    }
    // The garage's bus wears the material the colour buttons paint.
    EXPECT_EQ(object("GarageBus/Body").getComponent<engine::MeshRenderer>()->material, first->materials[1]);

    const engine::Color before = first->materials[0]->color;
    prefs->setInt(keys::CarID, 0);
    auto* button = object("ColourButtons/3").getComponent<game::ChangeMaterials>();
    for (const char* name : {"14", "05", "x", ""}) {
        button->gameObject().setName(name);
        button->changeCol();
        EXPECT_EQ(first->materials[0]->color, before) << '"' << name << '"';
    }
    button->gameObject().setName("3");
    prefs->setInt(keys::CarID, 17);
    button->changeCol();
    EXPECT_TRUE(loggedSince("no material for vehicle 17"));
}

}  // namespace
