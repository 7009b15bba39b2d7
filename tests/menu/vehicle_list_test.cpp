/*
 * Checks the vehicle list on the selection page: browsing, prices and locks, buying, selecting,
 * how the camera frames each model, and how vehicles are painted. The tests work through shared
 * preferences: CarID names the vehicle the list starts on and is rewritten by browsing, Car(id)
 * holds 3 for an owned vehicle, and the list pays from Coins and leaves Tcoins alone. Texts and
 * buttons follow a press at once, while the models are counted after a frame has passed.
 */
#include <algorithm>
#include <cmath>

#include "game/menu/car_select.h"
#include "game/menu/change_materials.h"
#include "platform/engine/camera.h"
#include "platform/engine/device.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/vehicle/vehicle_look.h"
#include "platform/vehicle/vehicle_tuning.h"
#include "tests/menu/menu_fixture.h"

namespace {

using menutest::MenuTest;
namespace keys = game::keys;

class VehicleListTest : public MenuTest {
protected:
    /// Opens the selection page, where the list starts, with the shown vehicle and both balances given.
    void openList(int carId, int coins = 200) {
        // The menu opens first because its first-run block would overwrite the balances, and the
        // play button comes last because the list reads these values when its page opens.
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
        // The tests compare this with a list of one name, so a leftover copy of an old model fails
        // them just as a wrong model does.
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
    // This is Coins; the 999 in Tcoins makes sure that showing the other balance cannot pass.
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
        // A value no press would store, so the check shows that CarID is written even when the
        // list stays where it is. Pressing next on 5 leaves the list on 5 and takes CarID from 99
        // to 5.
        prefs->setInt(keys::CarID, 99);
        // Kept only to compare addresses; the press replaces this model, so the pointer must not
        // be followed afterwards.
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

// The list's camera shows each vehicle whole and large, a bus or a truck as well as a car, at every window
// shape: every corner of the shown body lies inside the view, and the body spans a good part of it.
TEST_F(VehicleListTest, TheCameraShowsEachVehicleWholeAtEveryWindowShape) {
    struct Shape {
        const char* name;
        int width, height;
    } shapes[] = {{"16:9", 1280, 720}, {"4:3", 1024, 768}};
    for (const Shape& shape : shapes) {
        engine.device().setScreenSize(shape.width, shape.height);
        for (int id = 0; id < vehicle::kBodyStyleCount; ++id) {
            SCOPED_TRACE(std::string(shape.name) + " vehicle " + std::to_string(id));
            openList(id);
            stepFrames(120);
            const engine::GameObject& camera = object("ListCamera");
            // Half the height of the view at a distance of one unit, with the angle turned from
            // degrees into radians. A field of view of 60 degrees would give tan 30, about 0.577.
            const float halfHeight = std::tan(camera.getComponent<engine::Camera>()->fieldOfView / 2 * 3.14159265f / 180);
            // Multiplying first keeps the sum in floats; 1280 / 720 on its own would be an integer
            // division and give 1. A half height of 0.577 becomes about 1.026 at 16:9 and 0.770 at
            // 4:3.
            const float halfWidth = halfHeight * shape.width / shape.height;
            const auto tuning = vehicle::VehicleTuning::forKind(vehicle::kindOf(static_cast<vehicle::BodyStyle>(id)));
            const engine::Transform& shown = list().tempG->transform();
            // Start crossed over, so the first corner with a height between -1 and 1 sets both.
            float low = 1, high = -1;
            // The three bits of the number pick the side, the bottom or top, and the end of the
            // box. Corner 5, binary 101, is at +x, on the ground and at +z. The box starts at 0
            // and not at the clearance, so the space under the body has to be in view too.
            for (int corner = 0; corner < 8; ++corner) {
                const engine::Vec3 local{(corner & 1 ? 0.5f : -0.5f) * tuning.bodySize.x,
                                         corner & 2 ? tuning.bodyClearance + tuning.bodySize.y : 0,
                                         (corner & 4 ? 0.5f : -0.5f) * tuning.bodySize.z};
                const engine::Vec3 seen = camera.transform().inverseTransformPoint(shown.transformPoint(local));
                // Checked before the divisions below, which make no sense for a point at or behind
                // the camera.
                ASSERT_GT(seen.z, 0) << "corner " << corner << " behind the camera";
                // Dividing by the depth brings each corner to a distance of one unit, where it can
                // be compared with the half sizes of the view. The factor 0.9 demands a free
                // margin at the edges.
                EXPECT_LT(std::abs(seen.x / seen.z), 0.9f * halfWidth) << "corner " << corner;
                EXPECT_LT(std::abs(seen.y / seen.z), 0.9f * halfHeight) << "corner " << corner;
                low = std::min(low, seen.y / seen.z);
                high = std::max(high, seen.y / seen.z);
            }
            // The share of the view's height that the box covers. With a half height of 0.577 the
            // span would have to exceed about 0.289.
            EXPECT_GT((high - low) / (2 * halfHeight), 0.25f) << "the vehicle looks small";
        }
    }
}

// Without a frame between the presses, the list still moves two places from 0 to 2, and the model
// of the first press must be gone after the next frame.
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
    // The price of vehicle 3 equals the 200 given, so the purchase just succeeds and leaves 0.
    openList(3, 200);
    click("BuyButton");
    EXPECT_EQ(prefs->getInt(keys::Car(3)), 3);
    EXPECT_EQ(prefs->getInt(keys::Coins), 0);
    EXPECT_EQ(prefs->getInt(keys::Tcoins), 999);
    EXPECT_EQ(text("TotalScore"), "0");
    EXPECT_FALSE(shown("CarLock"));
    EXPECT_FALSE(shown("BuyButton"));
    EXPECT_TRUE(shown("SelectButton"));

    // Now nothing is left for vehicle 4, so the press opens the shop and must write neither an
    // ownership key nor a new balance.
    click("NextCarButton");
    click("BuyButton");
    EXPECT_TRUE(shown("ShopPanel"));
    EXPECT_FALSE(prefs->hasKey(keys::Car(4)));
    EXPECT_EQ(prefs->getInt(keys::Coins), 0);
    click("ShopCashStoreButton");
    EXPECT_TRUE(shown("CashStorePanel"));
}

// Pressing select on vehicle 1, which is not owned, leaves the list open. CarID alone therefore
// does not prove ownership, as browsing stores it for locked vehicles too.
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
    // A scene with nothing but the list in it, so the values found afterwards cannot come from the
    // menu's own first-run block.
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
    // The colours are read through this one button even when another is pressed, which works only
    // because the buttons paint the same materials.
    auto* first = object("ColourButtons/0").getComponent<game::ChangeMaterials>();
    const auto& colours = first->newcolor;
    struct Case {
        const char* button;
        int carId;
        int colour;
    } cases[] = {{"ColourButtons/0", 0, 0}, {"ColourButtons/13", 2, 13}, {"ColourButtons/7", 5, 7}};
    // The object's name is the index of the colour and CarID the index of the material: button 13
    // with vehicle 2 must give material 2 the colour newcolor[13].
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
    // Points the buttons at the material watched below, so a name accepted by mistake would show
    // as a changed colour. 13 worked above, but 14 is refused, and so is 05 although it reads as a
    // number.
    prefs->setInt(keys::CarID, 0);
    auto* button = object("ColourButtons/3").getComponent<game::ChangeMaterials>();
    for (const char* name : {"14", "05", "x", ""}) {
        button->gameObject().setName(name);
        button->changeCol();
        EXPECT_EQ(first->materials[0]->color, before) << '"' << name << '"';
    }
    // A valid name again, so that the vehicle number is the only thing left to refuse.
    button->gameObject().setName("3");
    prefs->setInt(keys::CarID, 17);
    button->changeCol();
    EXPECT_TRUE(loggedSince("no material for vehicle 17"));
}

}  // namespace
