/*
 * Plays whole level sessions through the manager's button methods and checks what they leave
 * behind: panels, flags, time scale, sound, stored preferences, the active scene and the log.
 * Tests follow one pattern: set preferences, load(), act, then step frames where an effect comes
 * later. Changing level is such an effect: the manager's call returns with the old scene still
 * active. The retry counters and the "from level complete" flags are kept per engine, so they
 * outlive a scene change, and several tests depend on that.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>

#include "platform/engine/device.h"
#include "platform/engine/input.h"
#include "tests/level/level_fixture.h"

namespace level_test {
namespace {

using namespace game;

TEST_F(LevelTest, NothingMovesUntilTheEngineIsStarted) {
    choose(NormalMode, 1);
    LevelScene& s = load();
    LevelManager& m = *s.manager;
    // Two seconds pass before the start to prove that they are not counted: the clock still reads
    // 00:00 here and 00:02 after 2.1 seconds of driving, not 00:04.
    stepSeconds(2.0f);
    EXPECT_FALSE(s.controller(0).controlEnabled);
    EXPECT_TRUE(engine.audio().paused());
    EXPECT_EQ(s.goal->_text->text, "00:00");

    m.startEngineButton();
    EXPECT_TRUE(m.isReadytoGo);
    EXPECT_TRUE(s.controller(0).controlEnabled);
    EXPECT_FALSE(engine.audio().paused());
    EXPECT_EQ(engine.clock().timeScale, 1.0f);
    EXPECT_EQ(m.startEnBtnImg->sprite, engine::SpriteName::EngineRunning);
    EXPECT_FALSE(m.startEngineAnim->isPlaying());
    EXPECT_EQ(m.startEngineAnim->transform().localScale(), engine::Vec3(1, 1, 1));
    EXPECT_FALSE(m.help1->activeSelf());
    EXPECT_TRUE(m.help2->activeSelf()) << "early levels point at the seat belt next";
    EXPECT_EQ(m.seatBeltImg->sprite, engine::SpriteName::SeatBelt) << "the belt is not fastened yet";
    stepSeconds(2.1f);
    EXPECT_EQ(s.goal->_text->text, "00:02");

    m.SeatBeltButton();
    EXPECT_TRUE(m.isSeatBeltON);
    EXPECT_EQ(m.seatBeltImg->sprite, engine::SpriteName::SeatBeltFastened);
    EXPECT_FALSE(m.help2->activeSelf());
    EXPECT_EQ(m.SeatBeltAnim->transform().localScale(), engine::Vec3(1, 1, 1));
}

TEST_F(LevelTest, LaterLevelsGiveNoSeatBeltHint) {
    // Level 5 of the time mode gives no hint, while level 1 in the test above does.
    choose(TimeMode, 5);
    load().manager->startEngineButton();
    EXPECT_FALSE(scene().manager->help2->activeSelf());
}

TEST_F(LevelTest, PauseFreezesAndResumeRestoresTheScheme) {
    // Selects the steering wheel scheme. Pausing switches the wheel off on the vehicle, so
    // resuming has to bring it back from this stored value.
    setInt(keys::controll, 1);
    LevelScene& s = load();
    LevelManager& m = *s.manager;
    startEngine();

    m.PauseMenu1();
    EXPECT_TRUE(m.pauseMenuObj->activeSelf());
    EXPECT_TRUE(m.isPauseMenu);
    EXPECT_FALSE(m.Controller->activeSelf());
    EXPECT_FALSE(s.controller(0).steeringWheelInput);
    EXPECT_EQ(engine.clock().timeScale, 0.0f);
    EXPECT_TRUE(engine.audio().paused());
    EXPECT_TRUE(m.pauseAnim->isPlaying());
    EXPECT_FALSE(m.help1->activeSelf() || m.help2->activeSelf()) << "belt still open: hints hidden";

    // Changed while the game is paused, as the sound settings could do; resuming must pick up the
    // new volume and not the one from before the pause.
    prefs().setFloat(keys::SoundVol, 0.3f);
    m.ResumeMenu();
    EXPECT_FALSE(m.pauseMenuObj->activeSelf());
    EXPECT_FALSE(m.isPauseMenu);
    EXPECT_TRUE(m.Controller->activeSelf());
    EXPECT_TRUE(s.controller(0).steeringWheelInput);
    EXPECT_EQ(engine.clock().timeScale, 1.0f);
    EXPECT_FALSE(engine.audio().paused());
    EXPECT_FLOAT_EQ(engine.audio().volume(), 0.3f);
    EXPECT_TRUE(m.help2->activeSelf());
}

TEST_F(LevelTest, ResumingBeforeTheEngineStartShowsTheEngineHint) {
    LevelScene& s = load();
    s.manager->PauseMenu1();
    s.manager->ResumeMenu();
    // The engine is still off, so the hint for it returns instead of the seat belt hint, although
    // time runs again.
    EXPECT_TRUE(s.manager->help1->activeSelf());
    EXPECT_FALSE(s.manager->help2->activeSelf());
    EXPECT_EQ(engine.clock().timeScale, 1.0f);
}

// One state of the panels when the back key is pressed and what must hold afterwards. A negative
// timeScaleAfter means that the key must leave the time scale as it was.
struct BackKeyCase {
    const char* name;
    std::function<void(LevelManager&)> before;
    bool soundMenuAfter;
    bool pauseMenuAfter;
    float timeScaleAfter;
};

class BackKeyTest : public LevelTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKeyTest, AnswersThePanelOnTop) {
    const BackKeyCase& c = GetParam();
    LevelManager& m = *load().manager;
    startEngine();
    c.before(m);
    // Read after the case's own set-up, because that may change the scale: the level complete case
    // sets it to 0 and expects 0 to stay.
    const float scaleBefore = engine.clock().timeScale;
    engine.input().pressKey(engine::Key::Escape);
    stepFrames(1);
    // The release and its extra frame show that one press is answered once. A second answer would
    // undo the first, for example resume right after pausing.
    engine.input().releaseKey(engine::Key::Escape);
    stepFrames(1);
    EXPECT_EQ(m.soundMenuObj->activeSelf(), c.soundMenuAfter);
    EXPECT_EQ(m.pauseMenuObj->activeSelf(), c.pauseMenuAfter);
    EXPECT_EQ(engine.clock().timeScale, c.timeScaleAfter < 0 ? scaleBefore : c.timeScaleAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, BackKeyTest,
    ::testing::Values(
        BackKeyCase{"NothingOpenPauses", [](LevelManager&) {}, false, true, 0.0f},
        BackKeyCase{"PauseOpenResumes", [](LevelManager& m) { m.PauseMenu1(); }, false, false, 1.0f},
        BackKeyCase{"SettingsOpenCloses", [](LevelManager& m) { m.OptionMenu(); }, false, false, 1.0f},
        BackKeyCase{"LevelCompleteIgnores",
                    [](LevelManager& m) {
                        m.levcomptObj->setActive(true);
                        // The case lambdas are built outside the fixture and have no engine
                        // member, so they reach it through the current engine.
                        engine::Engine::current().clock().timeScale = 0.0f;
                    },
                    false, false, -1.0f},
        BackKeyCase{"LevelFailedIgnores", [](LevelManager& m) { m.levFailedObj->setActive(true); }, false,
                    false, -1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelTest, DisplaysTruncatedDistanceAndGear) {
    LevelScene& s = load();
    s.controller(0).distanceTravelled = 99.9f;
    s.controller(0).currentGear = 2;
    stepFrames(1);
    EXPECT_EQ(s.manager->DistanceTxt->text, "99 M");
    EXPECT_EQ(s.manager->GearTxt->text, "2 Gear");
}

TEST_F(LevelTest, PanelFlagsFollowThePanelsWhoeverShowsThem) {
    LevelScene& s = load();
    startEngine();
    park();
    stepFrames(1);
    EXPECT_TRUE(s.manager->isLevelComplete);
    // The panels are swapped by hand behind the manager's back. One frame later its flags agree,
    // so they are read from the panels and not set by whoever opens them.
    s.manager->levcomptObj->setActive(false);
    s.manager->levFailedObj->setActive(true);
    stepFrames(1);
    EXPECT_FALSE(s.manager->isLevelComplete);
    EXPECT_TRUE(s.manager->isLevelFailed);
}

// A level and the scene it is played in, then the level stored by NextLev() and the scene that
// follows. Scenes pair up as 1 and 2, 3 and 4, 5 and 6.
struct NextCase {
    int mode;
    int level;
    int fromScene;
    int storedAfter;
    int loads;
};

class NextLevelTest : public LevelTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextLevelTest, AdvancesTheLevelAndLoadsTheFirstSceneOfThePair) {
    const NextCase& c = GetParam();
    choose(c.mode, c.level);
    LevelScene& s = load(c.fromScene);
    s.manager->NextLev();
    // The key depends on the mode, and the change is stored at once, before the new scene loads.
    EXPECT_EQ(getInt(c.mode == TimeMode ? keys::LevelIDTIME : keys::LevelID), c.storedAfter);
    EXPECT_TRUE(s.manager->loadingObj->activeSelf());
    EXPECT_EQ(engine.clock().timeScale, 1.0f);
    stepFrames(1);
    EXPECT_EQ(engine.activeScene(), c.fromScene) << "the loading panel shows for a frame";
    stepFrames(1);
    EXPECT_EQ(engine.activeScene(), c.loads);
}

// The first case wraps: 29 is the last of thirty levels, so the stored level goes back to 0.
// Starting from 2, 4 and 6 shows the step to the first scene of the pair, and starting from 1
// stays there.
INSTANTIATE_TEST_SUITE_P(Pairs, NextLevelTest,
                         ::testing::Values(NextCase{NormalMode, 29, 2, 0, 1},
                                           NextCase{NormalMode, 28, 4, 29, 3},
                                           NextCase{NormalMode, 3, 6, 4, 5}, NextCase{TimeMode, 5, 1, 6, 1}));

TEST_F(LevelTest, FreeModeNextKeepsTheLevelKeys) {
    choose(FreeMode, 0);
    // Must come after choose(), which writes its level 0 to this same key in free mode.
    setInt(keys::LevelID, 4);
    load(3).manager->NextLev();
    stepFrames(2);
    EXPECT_EQ(getInt(keys::LevelID), 4);
    EXPECT_EQ(engine.activeScene(), 3);
}

TEST_F(LevelTest, RetryPicksEitherSceneOfThePairAndLogsIt) {
    std::set<int> seen;
    // Each round starts again from scene 4, and twelve rounds give both scenes room to turn up.
    // The set then has to hold exactly two.
    for (int i = 0; i < 12; ++i) {
        load(4).manager->RetryLev();
        stepFrames(2);
        const int scene = engine.activeScene();
        EXPECT_TRUE(scene == 3 || scene == 4);
        EXPECT_TRUE(log.contains("Scene : " + std::to_string(scene)));
        seen.insert(scene);
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(LevelTest, LeavingAddsDistanceAndPlayTimeToTheStatistics) {
    setInt(keys::TravelledDistance, 50);
    prefs().setFloat(keys::TimeSpend, 10.0f);
    LevelScene& s = load();
    startEngine();
    stepSeconds(3.0f);
    // The fraction is dropped before adding: 50 plus 124 gives 174.
    s.controller(0).distanceTravelled = 124.7f;
    // Taken before RetryLev() so that it uses the same clock reading. Play time is counted from
    // the manager's startTime and added to the stored 10 seconds.
    const float played = static_cast<float>(engine.clock().time) - s.manager->startTime;
    s.manager->RetryLev();
    EXPECT_EQ(getInt(keys::TravelledDistance), 174);
    EXPECT_NEAR(prefs().getFloat(keys::TimeSpend), 10.0f + played, 1e-3f);
    // Guards the comparison above, which would also hold if startTime were wrong and the played
    // time close to zero.
    EXPECT_GT(played, 2.9f);
    EXPECT_FALSE(engine.audio().paused());
}

// One way back to the menu. distanceAdded is also the expected stored total, because that starts
// at 0 in each test's new store.
struct HomeCase {
    const char* name;
    bool fromPause;
    bool levelComplete;
    int distanceAdded;
    bool homeFlag;
    bool chartboost;
};

class HomeTest : public LevelTest, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(HomeTest, AddsStatisticsOnlyFromTheResultPanels) {
    const HomeCase& c = GetParam();
    LevelScene& s = load();
    startEngine();
    s.controller(0).distanceTravelled = 40.0f;
    if (c.levelComplete) s.manager->levcomptObj->setActive(true);
    if (c.fromPause) {
        // The pause panel has an exit method of its own, which calls chartboost and leaves the
        // home flag unset; BacktoHome() does the reverse.
        s.manager->PauseMenu1();
        s.manager->PauseTotoHome();
    } else {
        s.manager->BacktoHome();
    }
    EXPECT_EQ(getInt(keys::TravelledDistance), c.distanceAdded);
    EXPECT_EQ(LevelManager::isFromLevelComptHome(engine), c.homeFlag);
    EXPECT_EQ(log.contains("chartboost"), c.chartboost);
    EXPECT_EQ(engine.clock().timeScale, 1.0f);
    // Going home takes one frame, while NextLev() needs two because it shows the loading panel
    // first.
    stepFrames(1);
    EXPECT_EQ(engine.activeScene(), 0);
}

INSTANTIATE_TEST_SUITE_P(Exits, HomeTest,
                         ::testing::Values(HomeCase{"PausePanel", true, false, 0, false, true},
                                           HomeCase{"LevelComplete", false, true, 40, true, false},
                                           HomeCase{"NoPanel", false, false, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelTest, EverySecondRetryWithoutTheCompletePanelCallsChartboost) {
    load().manager->RetryLev();
    EXPECT_EQ(LevelManager::counter(engine), 1);
    EXPECT_FALSE(log.contains("chartboost"));
    // Lets the retry finish loading. scene() below is then the new level with a new manager, while
    // the counter still stands at 1.
    stepFrames(2);
    scene().manager->RetryLev();
    EXPECT_TRUE(log.contains("chartboost"));
    EXPECT_EQ(LevelManager::counter(engine), 0);
    // The second retry leaves 2 in this key, and it is still there right after the call because
    // the reset waits for a frame.
    EXPECT_EQ(getInt(keys::ads), 2);
    stepFrames(1);
    EXPECT_EQ(getInt(keys::ads), 0) << "the level controller resets it on its next frame";
}

TEST_F(LevelTest, ARetryCounterAtTheIntLimitCallsChartboostAndStartsAgain) {
    // The accessor returns a reference, so a test can set the count. Adding one to the largest int
    // would overflow, so the retry has to go back to 0 without counting past it.
    LevelManager::counter(engine) = std::numeric_limits<int>::max();
    load().manager->RetryLev();
    EXPECT_TRUE(log.contains("chartboost"));
    EXPECT_EQ(LevelManager::counter(engine), 0);
}

TEST_F(LevelTest, EverySecondPauseRetryCallsChartboost) {
    // Retries from the pause panel are counted in counter1, apart from the counter that RetryLev()
    // uses.
    load().manager->PauseRetryLev();
    stepFrames(2);
    EXPECT_FALSE(log.contains("chartboost"));
    scene().manager->PauseRetryLev();
    EXPECT_TRUE(log.contains("chartboost"));
    EXPECT_EQ(LevelManager::counter1(engine), 0);
}

TEST_F(LevelTest, RetryFromTheCompletePanelDefersChartboostToTheNextScene) {
    LevelScene& s = load();
    s.manager->levcomptObj->setActive(true);
    s.manager->RetryLev();
    // A retry from the complete panel is not counted; it raises a flag that the next scene
    // answers.
    EXPECT_EQ(LevelManager::counter(engine), 0);
    EXPECT_TRUE(LevelManager::isFromLevelComptRetry(engine));
    EXPECT_FALSE(s.manager->levcomptObj->activeSelf());
    EXPECT_FALSE(log.contains("chartboost"));
    // Two frames bring in the next scene and the third lets it run, make the call and spend the
    // flag.
    stepFrames(3);
    EXPECT_TRUE(log.contains("chartboost"));
    EXPECT_FALSE(LevelManager::isFromLevelComptRetry(engine));
}

TEST_F(LevelTest, NextFromTheCompletePanelAsksForTheArrivalAd) {
    engine.device().setReachability(engine::Reachability::ViaLocalArea);
    setInt(keys::isads, 1);
    LevelScene& s = load();
    s.manager->levcomptObj->setActive(true);
    s.manager->NextLev();
    EXPECT_TRUE(LevelManager::isFromLevelComptNext(engine));
    // The same three frames as for the retry: two for the change of scene, one for the new level
    // to use the flag.
    stepFrames(3);
    // The arrival placement (adMobManager.ShowInterAdNext) is empty: the flag is spent, nothing shows.
    EXPECT_FALSE(LevelManager::isFromLevelComptNext(engine));
    EXPECT_EQ(engine.find("AdOverlay"), nullptr);
}

TEST_F(LevelTest, LevelStartClearsTheHomeFlag) {
    // Set before load(), as if the player had gone home from a finished level and then started
    // another one.
    LevelManager::isFromLevelComptHome(engine) = true;
    load();
    EXPECT_FALSE(LevelManager::isFromLevelComptHome(engine));
}

}  // namespace
}  // namespace level_test
