/*
 * Checks what hurts the player in a level: knocks that drain the energy bar, obstacles that use up
 * the collision limit, crash zones that fail at once, and stones that come loose. The fixture
 * loads a level and starts its engine, after which tests call the collision and trigger handlers
 * directly instead of relying on physics. Stepping time then runs the cool-downs and delayed
 * failures, and the results are read from the failed panel, the bar, the goal's counter and the
 * stored preferences.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/data/sound_controller.h"
#include "game/level/collision_item.h"
#include "game/level/failure_reason.h"
#include "game/level/level_crashed.h"
#include "game/level/stones_sr.h"
#include "platform/engine/rigidbody.h"
#include "tests/level/level_fixture.h"

namespace level_test {
namespace {

using namespace game;

/// A level with the engine started and a way to bump into things.
class HazardTest : public LevelTest {
protected:
    // The selection must be stored before the load, and the engine started after it, since knocks
    // before that are not counted. Some tests call this more than once; they then fetch their
    // objects through scene() again, as those of the previous load are no longer the current ones.
    LevelScene& startLevel(int mode, int level, int vehicleIndex) {
        choose(mode, level, vehicleIndex);
        load();
        startEngine();
        return scene();
    }
    /// What a component hears when the player's vehicle touches its object.
    engine::Collision hitBy(GameObject* other) const {
        engine::Collision collision;
        collision.gameObject = other;
        return collision;
    }
    // Car 0 serves as the touched object whichever vehicle was chosen; for the bar it only matters
    // that the object is not tagged as ground.
    void bumpBar() { scene().energyBar->onCollisionEnter(hitBy(scene().car(0))); }
    engine::Image& bar() { return *scene().energyBar->progressBarImg; }
};

// The entries at position i are the fill and colour expected after hit i, so both lists need the
// same length. The last entry is the hit that loses the level.
struct DrainCase {
    int vehicleIndex;
    std::vector<float> fills;
    std::vector<engine::Color> colors;
};

class EnergyDrainTest : public HazardTest, public ::testing::WithParamInterface<DrainCase> {};

TEST_P(EnergyDrainTest, EachCountedHitDrainsTheBarAndTheLastOneFailsTheLevel) {
    const DrainCase& c = GetParam();
    startLevel(NormalMode, 0, c.vehicleIndex);
    EXPECT_EQ(bar().color, level::kBarGreen);
    for (size_t i = 0; i < c.fills.size(); ++i) {
        bumpBar();
        EXPECT_NEAR(bar().fillAmount, c.fills[i], 1e-4f) << "hit " << i;
        EXPECT_EQ(bar().color, c.colors[i]) << "hit " << i;
        if (i + 1 < c.fills.size()) {
            EXPECT_FALSE(scene().manager->levFailedObj->activeSelf()) << "hit " << i;
            // Outlasts the three-second cool-down, so the next hit counts. The wait is left out
            // after the last hit because the failure delay is measured from there.
            stepSeconds(3.1f);
        }
    }
    // The panel opens two seconds after the emptying hit: still closed at 1.9, open by 2.1.
    stepSeconds(1.9f);
    EXPECT_FALSE(scene().manager->levFailedObj->activeSelf());
    stepSeconds(0.2f);
    LevelManager& m = *scene().manager;
    EXPECT_TRUE(m.levFailedObj->activeSelf());
    EXPECT_FALSE(m.Controller->activeSelf());
    EXPECT_EQ(engine.clock().timeScale, 0.0f);
    EXPECT_TRUE(engine.audio().paused());
    EXPECT_FALSE(scene().controller(c.vehicleIndex).steeringWheelInput);
    EXPECT_TRUE(prefs().hasKey(keys::energy));
    EXPECT_EQ(getInt(keys::Damage), 800);
}

const engine::Color G = level::kBarGreen, Y = level::kBarYellow, R = level::kBarRed;
// Vehicles 0 and 1 lose 0.25 a hit and are empty after four. Vehicle 2 loses 0.1666, so six hits
// leave 1 - 0.9996 = 0.0004 and a seventh is needed, clamped at zero. The colours pin the limits:
// 0.5002 is still green, 0.5 is yellow, 0.3336 is yellow and 0.25 is red.
INSTANTIATE_TEST_SUITE_P(Vehicles, EnergyDrainTest,
                         ::testing::Values(DrainCase{0, {0.75f, 0.5f, 0.25f, 0.0f}, {G, Y, R, R}},
                                           DrainCase{1, {0.75f, 0.5f, 0.25f, 0.0f}, {G, Y, R, R}},
                                           DrainCase{
                                               2,
                                               {0.8334f, 0.6668f, 0.5002f, 0.3336f, 0.167f, 0.0004f, 0.0f},
                                               {G, G, G, Y, R, R, R}}));

TEST_F(HazardTest, AVehicleThatCannotBeDamagedStillCoolsDownAndRewritesTheCost) {
    startLevel(NormalMode, 6, 3);
    setInt(keys::Damage, 5);
    bumpBar();
    EXPECT_EQ(bar().fillAmount, 1.0f);
    // CanCollid is true while the cool-down runs, the reverse of what its name suggests.
    EXPECT_TRUE(scene().energyBar->CanCollid);
    EXPECT_EQ(getInt(keys::Damage), 400);
}

TEST_F(HazardTest, LevelThirtyKeepsTheOldDamageCost) {
    startLevel(NormalMode, 0, 0);
    // Changed after the load, so the hit has to read the stored index at the moment of the knock.
    setInt(keys::LevelID, 30);
    setInt(keys::Damage, 123);
    bumpBar();
    EXPECT_EQ(getInt(keys::Damage), 123);
}

struct CoolDownCase {
    float gap;
    float fillAfterTwoHits;
};

class CoolDownTest : public HazardTest, public ::testing::WithParamInterface<CoolDownCase> {};

TEST_P(CoolDownTest, HitsWithinThreeSecondsCountOnce) {
    startLevel(NormalMode, 0, 0);
    bumpBar();
    stepSeconds(GetParam().gap);
    bumpBar();
    EXPECT_FLOAT_EQ(bar().fillAmount, GetParam().fillAfterTwoHits);
}

// At 2.9 seconds the second hit is swallowed and the bar stays at 0.75; at 3.1 it counts and
// leaves 0.5.
INSTANTIATE_TEST_SUITE_P(Gaps, CoolDownTest,
                         ::testing::Values(CoolDownCase{2.9f, 0.75f}, CoolDownCase{3.1f, 0.5f}));

TEST_F(HazardTest, TouchingTheGroundOrAKerbIsNoKnockButAnythingElseIs) {
    startLevel(NormalMode, 0, 0);
    GameObject* kerb = GameObject::create("Kerb");
    kerb->setTag(game::level::kGroundTag);
    scene().energyBar->onCollisionEnter(hitBy(kerb));
    EXPECT_EQ(bar().fillAmount, 1.0f);
    EXPECT_FALSE(scene().energyBar->CanCollid) << "no cool-down either";
    EXPECT_FALSE(log.contains("name::"));
    // No time is stepped after the kerb, so this knock counts only because the kerb started no
    // cool-down.
    scene().energyBar->onCollisionEnter(hitBy(GameObject::create("Building")));
    EXPECT_EQ(bar().fillAmount, 0.75f);
    EXPECT_TRUE(log.contains("name::Building"));
}

// A knock that counts is heard, whether it drains the energy or the collision limit; driving over a kerb is
// not, nor a touch inside a knock's cool-down.
TEST_F(HazardTest, AKnockThatCountsIsHeard) {
    startLevel(NormalMode, 0, 0);
    GameObject* kerb = GameObject::create("Kerb");
    kerb->setTag(game::level::kGroundTag);
    GameObject* building = GameObject::create("Building");
    auto* cone = GameObject::create("Cone")->addComponent<CollisionItem>();
    // An obstacle does not know the goal for its first two seconds, and a touch before then would
    // not count.
    stepSeconds(2.1f);
    engine::AudioSource& source = *SoundController::Static(engine)->audioSources.front();
    struct Case {
        const char* touch;
        std::function<void()> hit;
        std::string heard;
    };
    // The order of the cases matters. No time passes between them, so each repeated touch falls
    // into the cool-down of the one before, while the cone is heard despite the building's
    // cool-down because it keeps its own.
    const Case cases[] = {
        {"kerb", [&] { scene().energyBar->onCollisionEnter(hitBy(kerb)); }, ""},
        {"building", [&] { scene().energyBar->onCollisionEnter(hitBy(building)); }, "knock"},
        {"building again", [&] { scene().energyBar->onCollisionEnter(hitBy(building)); }, ""},
        {"counted cone", [&] { cone->onCollisionEnter(hitBy(scene().car(0))); }, "knock"},
        {"cone again", [&] { cone->onCollisionEnter(hitBy(scene().car(0))); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.touch);
        // Silences the previous case, so that a playing source can only come from this hit.
        source.stop();
        c.hit();
        EXPECT_EQ(source.isPlaying() ? source.currentClip()->name : "", c.heard);
    }
}

TEST_F(HazardTest, HitsBeforeTheEngineStartOrOutsideNormalModeAreNotCounted) {
    choose(NormalMode, 0);
    load();
    bumpBar();
    EXPECT_EQ(bar().fillAmount, 1.0f);
    // The log line shows that the handler did run, although nothing was drained.
    EXPECT_TRUE(log.contains("speed :0"));
    startLevel(TimeMode, 0, 0);
    bumpBar();
    EXPECT_EQ(bar().fillAmount, 1.0f);
}

TEST_F(HazardTest, PausingPostponesTheEnergyFailure) {
    startLevel(NormalMode, 0, 0);
    // One hit takes 0.25 from this vehicle, so the next knock empties the bar and starts the
    // two-second delay.
    bar().fillAmount = 0.25f;
    bumpBar();
    stepSeconds(1.0f);
    scene().manager->PauseMenu1();
    stepSeconds(5.0f);
    EXPECT_FALSE(scene().manager->levFailedObj->activeSelf());
    scene().manager->ResumeMenu();
    // One second had passed before the pause; with this 1.1 the delay is over, so the five paused
    // seconds did not count.
    stepSeconds(1.1f);
    EXPECT_TRUE(scene().manager->levFailedObj->activeSelf());
}

/// A crash zone wired to the level's panel and controls.
class CrashZoneTest : public HazardTest {
protected:
    // Needs a started level, because it borrows the panel and controls from the current manager.
    // The stepped frame lets the zone find the player's car controller by itself before anything
    // enters it.
    LevelCrashed& zone() {
        GameObject* object = GameObject::create("CrashZone");
        object->addComponent<engine::BoxCollider>()->isTrigger = true;
        auto* crashed = object->addComponent<LevelCrashed>();
        crashed->levelFailed = scene().manager->levFailedObj;
        crashed->controllObj = scene().manager->Controller;
        stepFrames(1);
        return *crashed;
    }
};

TEST_F(CrashZoneTest, ThePlayerEnteringFailsAtOnceAndIsRemovedHalfASecondLater) {
    startLevel(TimeMode, 3, 0);
    LevelCrashed& crashed = zone();
    EXPECT_EQ(crashed.mycarController.get(), &scene().controller(0));
    crashed.onTriggerEnter(scene().collider(0));
    EXPECT_TRUE(scene().manager->levFailedObj->activeSelf());
    EXPECT_FALSE(scene().manager->Controller->activeSelf());
    EXPECT_FALSE(scene().controller(0).steeringWheelInput);
    EXPECT_TRUE(log.contains("Crashed : CrashZone"));
    stepSeconds(0.4f);
    // The panel is already open while time still runs; the freeze and the removal of the vehicle
    // follow between 0.4 and 0.6 seconds after the crash.
    EXPECT_EQ(engine.clock().timeScale, 1.0f);
    stepSeconds(0.2f);
    EXPECT_EQ(engine.clock().timeScale, 0.0f);
    EXPECT_FALSE(scene().manager->PlayerSrObj) << "the vehicle is gone";
    stepFrames(3);
    // Retrying has to work with the vehicle already gone, and no distance may have been added.
    scene().manager->RetryLev();
    EXPECT_EQ(getInt(keys::TravelledDistance), 0);
}

TEST_F(CrashZoneTest, OnlyThePlayerCountsAndOtherSchemesKeepTheirSteering) {
    // Stored before the level starts. With the default scheme in the test above, the crash
    // switches steering wheel input off; with this one it must stay on.
    setInt(keys::controll, 2);
    startLevel(NormalMode, 3, 0);
    scene().controller(0).steeringWheelInput = true;
    LevelCrashed& crashed = zone();
    // The goal's collider stands for anything that is not the player, and entering must have no
    // effect.
    crashed.onTriggerEnter(*scene().goal->getComponent<engine::Collider>());
    EXPECT_FALSE(scene().manager->levFailedObj->activeSelf());
    crashed.onTriggerEnter(scene().collider(0));
    EXPECT_TRUE(scene().manager->levFailedObj->activeSelf());
    EXPECT_TRUE(scene().controller(0).steeringWheelInput);
}

TEST_F(HazardTest, TheCollisionLimitFailsTheLevelWhenItRunsOut) {
    startLevel(NormalMode, 0, 2);
    GameObject* player = scene().car(2);
    auto* body = player->addComponent<engine::Rigidbody>();
    GameObject* obstacle = GameObject::create("Cone");
    auto* item = obstacle->addComponent<CollisionItem>();
    ParkingDestination& goal = *scene().goal;
    EXPECT_EQ(goal.CollisionCount, 3);

    // This touch is too early to reduce the count but still starts the cool-down. The 3.1 seconds
    // that follow outlast both the cool-down and the search for the goal.
    item->onCollisionEnter(hitBy(player));
    EXPECT_EQ(goal.CollisionCount, 3) << "the goal is not known for two seconds";
    EXPECT_TRUE(item->CanCollid);
    stepSeconds(3.1f);
    EXPECT_EQ(item->triggerManager.get(), &goal);

    // A wall neither counts nor starts a cool-down, otherwise the first player hit in the loop
    // would be lost.
    item->onCollisionEnter(hitBy(GameObject::create("Wall")));
    for (int hit = 1; hit <= 3; ++hit) {
        item->onCollisionEnter(hitBy(player));
        // The second touch lies inside the cool-down, so each round takes one from the count, not
        // two.
        item->onCollisionEnter(hitBy(player));
        EXPECT_EQ(goal.CollisionCount, 3 - hit);
        EXPECT_EQ(goal.CollistionCountText->text, "Collision : " + std::to_string(3 - hit));
        stepSeconds(3.1f);
    }
    // Reaching zero does not lose the level yet. The next counted hit does, and the text stays at
    // 0 instead of going negative.
    EXPECT_FALSE(scene().manager->levFailedObj->activeSelf());
    item->onCollisionEnter(hitBy(player));
    EXPECT_TRUE(scene().manager->levFailedObj->activeSelf());
    EXPECT_FALSE(scene().manager->Controller->activeSelf());
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(goal.CollistionCountText->text, "Collision : 0");
    // Removal of the goal is complete once a frame has passed.
    stepFrames(1);
    EXPECT_EQ(engine.findObjectOfType<ParkingDestination>(true), nullptr) << "the level can no longer be won";
}

TEST_F(CrashZoneTest, TheFailedPanelSaysWhyTheLevelWasLost) {
    struct Case {
        const char* name;
        int mode, vehicleIndex;
        std::function<void()> lose;
        const char* reason;
    } cases[] = {
        {"time", TimeMode, 0,
         [this] {
             // Leaves a hundredth of a second on the timer, which the two frames use up.
             scene().goal->minutes = 0;
             scene().goal->seconds = 0.01f;
             stepFrames(2);
         },
         "Time is up!"},
        {"energy", NormalMode, 0,
         [this] {
             // Four hits of 0.25 empty the bar, and the wait after the last one also covers the
             // two-second failure delay.
             for (int hit = 0; hit < 4; ++hit) {
                 bumpBar();
                 stepSeconds(3.1f);
             }
         },
         "Out of energy: too many knocks"},
        {"crash zone", NormalMode, 0, [this] { zone().onTriggerEnter(scene().collider(0)); },
         "You drove into a crash zone"},
        {"collision limit", NormalMode, 0,
         [this] {
             auto* item = GameObject::create("Cone")->addComponent<CollisionItem>();
             // Gives the cone time to find the goal. With the count then set to zero, a single hit
             // is enough to lose.
             stepSeconds(2.1f);
             scene().goal->CollisionCount = 0;
             item->onCollisionEnter(hitBy(scene().car(0)));
         },
         "Collision limit used up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startLevel(c.mode, 3, c.vehicleIndex);
        GameObject* panel = scene().manager->levFailedObj.get();
        // The reason display is attached to the freshly loaded panel before the level is lost, so
        // it is in place when the panel opens.
        auto* reason = panel->addComponent<FailureReason>();
        reason->reasonTxt = GameObject::create("Reason", panel)->addComponent<engine::Text>();
        c.lose();
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(reason->reasonTxt->text, c.reason);
    }
}

TEST_F(HazardTest, EachObstacleKeepsItsOwnCoolDown) {
    startLevel(NormalMode, 0, 0);
    auto* first = GameObject::create("ConeA")->addComponent<CollisionItem>();
    auto* second = GameObject::create("ConeB")->addComponent<CollisionItem>();
    stepSeconds(2.1f);
    first->onCollisionEnter(hitBy(scene().car(0)));
    // No time passes between the two touches, so a cool-down shared by the cones would have let
    // only the first reduce the count.
    second->onCollisionEnter(hitBy(scene().car(0)));
    EXPECT_EQ(scene().goal->CollisionCount, 8);
}

TEST_F(HazardTest, AStoneIsLooseAfterTheFirstTouchOfThePlayer) {
    startLevel(NormalMode, 0, 0);
    GameObject* stone = GameObject::create("Stone");
    stone->setTag("stone");
    stone->addComponent<engine::BoxCollider>();
    auto* loose = stone->addComponent<StonesSR>();
    GameObject* wall = GameObject::create("Wall");
    GameObject* brick = GameObject::create("Brick", wall);
    auto* part = brick->addComponent<StonesSR>();

    // A touch by something other than the player leaves the stone fixed, without a body.
    loose->onCollisionEnter(hitBy(wall));
    EXPECT_FALSE(loose->isAttached);
    EXPECT_EQ(stone->getComponent<engine::Rigidbody>(), nullptr);
    loose->onCollisionEnter(hitBy(scene().car(0)));
    // The repeated touch must not add a second body; isAttached records that one was added.
    loose->onCollisionEnter(hitBy(scene().car(0)));
    EXPECT_TRUE(loose->isAttached);
    EXPECT_EQ(stone->getComponents<engine::Rigidbody>().size(), 1u);

    // For a stone made of parts, the body goes on the parent, so the whole comes loose and the
    // touched part gets none of its own.
    part->onCollisionEnter(hitBy(scene().car(0)));
    EXPECT_NE(wall->getComponent<engine::Rigidbody>(), nullptr)
        << "a stone part frees the stone it belongs to";
    EXPECT_EQ(brick->getComponent<engine::Rigidbody>(), nullptr);
}

}  // namespace
}  // namespace level_test
