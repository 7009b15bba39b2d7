/*
 * Loads a level from stored preferences and checks the scene it produces before the vehicle is
 * driven. The tests write mode, level, car, control scheme and sound switches first and call
 * load() afterwards, because the level takes its choices from the preferences as it starts.
 * Parameterised cases pair the stored values with the expected objects, texts and controller
 * flags. The remaining tests cover free mode, the audio and gear state at the start, the sound
 * switches and indices that point past the scene's lists.
 */
#include <gtest/gtest.h>

#include "game/level/reverse_gear_sr.h"
#include "tests/level/level_fixture.h"

namespace level_test {
namespace {

using namespace game;

// Returns positions instead of a count, so comparing with a one-element vector proves both that
// the right object is on and that no other one is. Entries are dereferenced unchecked, so the list
// must hold no empty references.
std::vector<int> activeIndices(const std::vector<LevelManager::ObjectRef>& list) {
    std::vector<int> active;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->activeSelf()) active.push_back(static_cast<int>(i));
    return active;
}

// One set of stored choices and the scene expected from it. Normal mode plays levelId and time
// mode plays levelIdTime, so {TimeMode, 15, 1} must show level 1 and "STAGE - 02".
struct SetupCase {
    int mode;
    int levelId;
    int levelIdTime;
    int level;  // the level the mode plays
    // Track 2 and the obstacles go together: the cases expect them for levels 7, 8, 9 and 29, and
    // track 1 for the others.
    bool secondTrack;
    const char* label;
    bool engineHint;
};

class LevelSetupTest : public LevelTest, public ::testing::WithParamInterface<SetupCase> {};

// The label counts from one and is padded to two digits, so index 7 reads "STAGE - 08". The finish
// marker, end position and spawn point must all follow the same index as the level, or the player
// would start or finish in the wrong place.
TEST_P(LevelSetupTest, ActivatesTheChosenLevelAndLabelsTheStage) {
    const SetupCase& c = GetParam();
    setInt(keys::Mode, c.mode);
    setInt(keys::LevelID, c.levelId);
    setInt(keys::LevelIDTIME, c.levelIdTime);
    setInt(keys::CarID, 1);
    LevelScene& s = load();
    LevelManager& m = *s.manager;

    EXPECT_EQ(s.track1->activeSelf(), !c.secondTrack);
    EXPECT_EQ(s.track2->activeSelf(), c.secondTrack);
    EXPECT_EQ(s.obstacles->activeSelf(), c.secondTrack);
    EXPECT_EQ(activeIndices(m.AllLevels), std::vector<int>{c.level});
    EXPECT_EQ(activeIndices(m.EndPos), std::vector<int>{c.level});
    for (int i = 0; i < level::kLevelCount; ++i)
        EXPECT_EQ(s.finished->childAt(i)->activeSelf(), i == c.level) << "marker " << i;
    EXPECT_EQ(m.LevelNoText->text, c.label);
    EXPECT_EQ(m.help1->activeSelf(), c.engineHint);
    EXPECT_FALSE(m.help2->activeSelf());
    EXPECT_FALSE(m.FreemodeStand->activeSelf());
    EXPECT_EQ(m.energytext->text, c.mode == TimeMode ? "FUEL" : "ENERGY");

    EXPECT_EQ(activeIndices(m.AllCars), std::vector<int>{1});
    EXPECT_EQ(m.playerCar.get(), s.car(1));
    EXPECT_EQ(m.PlayerSrObj.get(), &s.controller(1));
    const engine::Transform& spawn = s.spawns[c.level]->transform();
    // Position and heading are compared with a tolerance because they pass through floating-point
    // transforms.
    EXPECT_NEAR(glm::distance(s.car(1)->transform().position(), spawn.position()), 0.0f, 1e-4f);
    EXPECT_NEAR(s.car(1)->transform().eulerAngles().y, spawn.eulerAngles().y, 1e-3f);
    EXPECT_FALSE(s.controller(1).controlEnabled);
}

// The first two time cases store a LevelID that differs from LevelIDTIME, so reading the wrong key
// would activate another level and fail.
INSTANTIATE_TEST_SUITE_P(Levels, LevelSetupTest,
                         ::testing::Values(SetupCase{NormalMode, 7, 0, 7, true, "STAGE - 08", false},
                                           SetupCase{NormalMode, 12, 0, 12, false, "STAGE - 13", false},
                                           SetupCase{NormalMode, 0, 0, 0, false, "STAGE - 01", true},
                                           SetupCase{NormalMode, 8, 0, 8, true, "STAGE - 09", false},
                                           SetupCase{NormalMode, 9, 0, 9, true, "STAGE - 10", false},
                                           SetupCase{NormalMode, 24, 0, 24, false, "STAGE - 25", false},
                                           SetupCase{NormalMode, 29, 0, 29, true, "STAGE - 30", false},
                                           SetupCase{TimeMode, 0, 3, 3, false, "STAGE - 04", false},
                                           SetupCase{TimeMode, 15, 1, 1, false, "STAGE - 02", false},
                                           SetupCase{TimeMode, 2, 2, 2, false, "STAGE - 03", true}));

// LevelID is set to 7 to show that free mode ignores it. Both tracks stay on, the texts keep what
// the scene holds, and the car remains exactly at the origin because no spawn point is applied.
TEST_F(LevelTest, FreeModeShowsNoLevelAndKeepsTheSceneTexts) {
    setInt(keys::Mode, FreeMode);
    setInt(keys::LevelID, 7);
    LevelScene& s = load();
    LevelManager& m = *s.manager;
    EXPECT_TRUE(activeIndices(m.AllLevels).empty());
    EXPECT_TRUE(activeIndices(m.EndPos).empty());
    EXPECT_FALSE(m.healthObj->activeSelf());
    EXPECT_TRUE(m.FreemodeStand->activeSelf());
    EXPECT_TRUE(s.track1->activeSelf() && s.track2->activeSelf() && s.obstacles->activeSelf());
    EXPECT_EQ(m.LevelNoText->text, "STAGE");
    EXPECT_EQ(m.energytext->text, "BAR");
    EXPECT_EQ(s.car(0)->transform().position(), engine::Vec3(0, 0, 0));
}

// The reverse flag is kept per engine and not per scene, so it can be set before load(). The level
// start has to clear it, or a level would begin in the gear the last one ended in.
TEST_F(LevelTest, LevelBeginsWithAudioPausedAtTheStoredVolumeAndInDrive) {
    prefs().setFloat(keys::SoundVol, 0.4f);
    ReverseGearSR::isReverseGear(engine) = true;
    load();
    EXPECT_TRUE(engine.audio().paused());
    EXPECT_FLOAT_EQ(engine.audio().volume(), 0.4f);
    EXPECT_FALSE(ReverseGearSR::isReverseGear(engine));
    EXPECT_FALSE(scene().manager->isReadytoGo);
}

// A stored 0 is rewritten to 1, the steering wheel. Toggling swaps 1 and 2, while 3, the tilt
// scheme, stays 3.
struct SchemeCase {
    int stored;
    int storedAfter;
    bool wheel;
    bool tilt;
    int afterToggle;
};

class ControlSchemeTest : public LevelTest, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(ControlSchemeTest, AppliesTheSchemeAndTogglesOnlyWheelAndButtons) {
    const SchemeCase& c = GetParam();
    setInt(keys::controll, c.stored);
    choose(NormalMode, 3, 2);
    LevelScene& s = load();
    EXPECT_EQ(getInt(keys::controll), c.storedAfter);
    EXPECT_EQ(s.controller(2).steeringWheelInput, c.wheel);
    EXPECT_EQ(s.controller(2).tiltInput, c.tilt);
    s.manager->ControllMenu();
    EXPECT_EQ(getInt(keys::controll), c.afterToggle);
}

INSTANTIATE_TEST_SUITE_P(Schemes, ControlSchemeTest,
                         ::testing::Values(SchemeCase{0, 1, true, false, 2}, SchemeCase{1, 1, true, false, 2},
                                           SchemeCase{2, 2, false, false, 1},
                                           SchemeCase{3, 3, false, true, 3}));

// A stored 1 means muted and 0 means audible, so the ON methods write 0. The two switches are
// independent: after the music is turned on, the engine sound must still be muted.
TEST_F(LevelTest, SoundSwitchesSilenceMusicAndEngineAtOnceAndAtLevelStart) {
    setInt(keys::GMusic, 1);
    setInt(keys::VSound, 1);
    LevelScene& s = load();
    EXPECT_TRUE(s.music->mute);
    EXPECT_TRUE(s.controller(0).engineSoundMuted());

    s.manager->gameSoundToON();
    EXPECT_EQ(getInt(keys::GMusic), 0);
    EXPECT_FALSE(s.music->mute);
    EXPECT_TRUE(s.controller(0).engineSoundMuted());
    s.manager->vehicleSoundToON();
    EXPECT_EQ(getInt(keys::VSound), 0);
    EXPECT_FALSE(s.controller(0).engineSoundMuted());

    s.manager->gameSoundToOFF();
    s.manager->vehicleSoundToOFF();
    EXPECT_TRUE(s.music->mute);
    EXPECT_TRUE(s.controller(0).engineSoundMuted());
}

// The lists end at level 29, so 30 is the first index past the end. Nothing is activated and
// PlayerSrObj stays empty.
TEST_F(LevelTest, StoredIndicesOutsideTheSceneListsAreLoggedNotFollowed) {
    choose(NormalMode, 30, 9);
    LevelScene& s = load();
    EXPECT_TRUE(activeIndices(s.manager->AllLevels).empty());
    EXPECT_TRUE(activeIndices(s.manager->AllCars).empty());
    EXPECT_FALSE(s.manager->PlayerSrObj);
    EXPECT_TRUE(log.contains("index 30 is outside AllLevels"));
    EXPECT_TRUE(log.contains("index 9 is outside AllCars"));
    // The engine button and the following frames must cope with having no player controller.
    // NextLev() then stores 0 instead of counting on to 31.
    s.manager->startEngineButton();
    stepFrames(3);
    s.manager->NextLev();
    EXPECT_EQ(getInt(keys::LevelID), 0);
}

}  // namespace
}  // namespace level_test
