/*
 * Tests the reverse button and the link through which the vehicle code reads the level. The button
 * changes a flag kept per engine and its own picture; the link reports that flag together with the
 * level's readiness, chosen vehicle, spawn point and open panels. A scene must be loaded before
 * the button is made, and the flag must not survive into the next level.
 */
#include <gtest/gtest.h>

#include "game/level/reverse_gear_sr.h"
#include "game/level/vehicle_hooks.h"
#include "platform/engine/ui.h"
#include "tests/level/level_fixture.h"

namespace level_test {
namespace {

using namespace game;

class ReverseGearTest : public LevelTest {
protected:
    // Builds the button by hand. The image has to exist because picture() reads it, and gearSP
    // holds the drive picture first and the reverse picture second.
    ReverseGearSR& button() {
        GameObject* object = GameObject::create("ReverseButton");
        object->addComponent<engine::Image>()->sprite = engine::SpriteName::GearDrive;
        auto* reverse = object->addComponent<ReverseGearSR>();
        reverse->gearSP = {engine::SpriteName::GearDrive, engine::SpriteName::GearReverse};
        return *reverse;
    }
    engine::SpriteName picture(ReverseGearSR& reverse) {
        return reverse.getComponent<engine::Image>()->sprite;
    }
};

TEST_F(ReverseGearTest, TwoPressesReturnToDriveWithTheDrivePicture) {
    load();
    ReverseGearSR& reverse = button();
    reverse.showReverse();
    EXPECT_TRUE(ReverseGearSR::isReverseGear(engine));
    EXPECT_EQ(picture(reverse), engine::SpriteName::GearReverse);
    EXPECT_TRUE(vehicle::levelLink(engine).reverseGear());
    reverse.showReverseButton();
    EXPECT_FALSE(ReverseGearSR::isReverseGear(engine));
    EXPECT_EQ(picture(reverse), engine::SpriteName::GearDrive);
}

// A press is ignored while the pause panel shows and works again after resuming. The retry then
// starts with reverse engaged, so the final check proves that the level start clears it.
TEST_F(ReverseGearTest, RestsWhileAPanelShowsAndEveryLevelStartsInDrive) {
    load();
    ReverseGearSR& reverse = button();
    scene().manager->PauseMenu1();
    reverse.showReverse();
    EXPECT_FALSE(ReverseGearSR::isReverseGear(engine));
    scene().manager->ResumeMenu();
    reverse.showReverse();
    EXPECT_TRUE(ReverseGearSR::isReverseGear(engine));
    scene().manager->RetryLev();
    stepFrames(2);
    EXPECT_FALSE(ReverseGearSR::isReverseGear(engine));
}

TEST_F(LevelTest, TheVehiclePackageSeesTheLevelThroughTheLink) {
    // The link is fetched before any level exists and used again after load(), so it has to look
    // up the current level on each call.
    vehicle::LevelLink& link = vehicle::levelLink(engine);
    EXPECT_TRUE(link.isReadytoGo()) << "outside a level the vehicle drives freely";
    EXPECT_EQ(link.chosenVehicle(), nullptr);

    choose(TimeMode, 4, 2);
    // LevelID differs from the time level, so the spawn check fails if the link follows the wrong
    // key.
    setInt(keys::LevelID, 9);
    LevelScene& s = load();
    EXPECT_FALSE(link.isReadytoGo());
    startEngine();
    EXPECT_TRUE(link.isReadytoGo());
    EXPECT_EQ(link.chosenVehicle(), &s.car(2)->transform());
    ASSERT_TRUE(link.spawnPoint());
    EXPECT_EQ(*link.spawnPoint(), s.spawns[4]->transform().position());
    EXPECT_FALSE(link.panelOpen());
    s.manager->OptionMenu();
    EXPECT_TRUE(link.panelOpen()) << "the settings panel counts as well";
}

}  // namespace
}  // namespace level_test
