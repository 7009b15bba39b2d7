/*
 * Checks the level pages of normal and time mode: the locks, highlight and stars they show, and
 * what choosing a level stores and loads. Tests write counters and stars to the store first and
 * then open a page, which fills itself in the frame that follows. The helpers look at the page
 * named by prefix, which must agree with the mode passed to openPage. The last test covers the
 * loader that works without a page.
 */
#include "game/menu/level_scene_table.h"
#include "game/menu/level_select.h"
#include "game/menu/load_lev.h"
#include "tests/menu/menu_fixture.h"

namespace {

using menutest::MenuTest;
namespace keys = game::keys;

class LevelPagesTest : public MenuTest {
protected:
    /// Opens the normal (mode 1) or time (mode 2) level page the way its mode button does.
    void openPage(int mode) {
        // Loading the menu anew gives each call a page that has not started yet, so it reads the
        // store again.
        openMenu();
        // The mode has to be stored before the page's first frame, because the page picks its
        // counter by it.
        menu().SetMode(mode);
        menu().SelectionMenuObj->setActive(true);
        mode == 2 ? menu().SeltoLevelMenuTIME() : menu().SeltoLevelMenu();
        stepFrames(1);
        log.takeNew();
    }
    // With the prefix Time, level 3 gives TimeLevels/Level3.
    std::string button(int level) { return prefix + "Levels/Level" + std::to_string(level); }
    bool locked(int level) { return object(button(level) + "/Lock").activeSelf(); }
    // Judges by the button's picture, and fails the running test if the number's colour disagrees
    // with it.
    bool highlighted(int level) {
        const bool selected = object(button(level)).getComponent<engine::Image>()->sprite == page().SelLevImg;
        const bool black =
            object(button(level) + "/Number").getComponent<engine::Text>()->color == engine::colors::black;
        EXPECT_EQ(selected, black) << "picture and number colour go together, level " << level;
        return selected;
    }
    // Looked up on each call, since openPage replaces the scene's objects.
    game::LevelSelect& page() { return *object(prefix + "Levels").getComponent<game::LevelSelect>(); }
    // Chooses the page the helpers address; it does not set the mode.
    std::string prefix = "Normal";
};

TEST_F(LevelPagesTest, LocksOpenUpToTheCounterAndTheNewestLevelIsHighlighted) {
    // The counter is the number of open levels and the highlight sits on the last of them: 7 opens
    // levels 0 to 6 and marks 6. A counter of 31 runs past the page, so everything is open and the
    // mark stays on 29.
    struct Case {
        int mode;
        int counter;
        int highlight;
    } cases[] = {{1, 1, 0}, {2, 1, 0}, {1, 7, 6}, {2, 30, 29}, {1, 31, 29}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " counter " + std::to_string(c.counter));
        prefix = c.mode == 1 ? "Normal" : "Time";
        prefs->setInt(keys::FirstRun, 3);
        // The two modes keep separate counters.
        prefs->setInt(c.mode == 1 ? keys::LevelNum : keys::LevelNumTM, c.counter);
        openPage(c.mode);
        for (int level = 0; level < game::kLevelsPerPage; ++level) {
            EXPECT_EQ(locked(level), level >= c.counter) << level;
            EXPECT_EQ(highlighted(level), level == c.highlight) << level;
        }
    }
}

TEST_F(LevelPagesTest, APageStartedOutsideItsModesLeavesTheSceneAsItWas) {
    openMenu();
    // Mode 3 is neither of the page's modes, so not even level 0 is unlocked.
    menu().SetMode(3);
    menu().SelectionMenuObj->setActive(true);
    menu().SeltoLevelMenu();
    stepFrames(1);
    for (int level = 0; level < game::kLevelsPerPage; ++level) {
        EXPECT_TRUE(locked(level));
        EXPECT_FALSE(highlighted(level));
    }
}

TEST_F(LevelPagesTest, StarsShowWhatWasEarnedForTheFirstTwentyLevels) {
    // A missing value and a stored 7, which no display stands for, both fall back to NoStars.
    // Level 20 shows NoStars in spite of its stored 3, because stars are shown for levels 0 to 19
    // only.
    struct Case {
        int level;
        std::optional<int> stored;
        const char* shows;
    } cases[] = {{0, 3, "ThreeStars"},         {1, 2, "TwoStars"}, {2, 1, "OneStar"}, {3, 0, "NoStars"},
                 {4, std::nullopt, "NoStars"}, {5, 7, "NoStars"},  {20, 3, "NoStars"}};
    for (const Case& c : cases)
        if (c.stored) prefs->setInt(keys::Level(c.level), *c.stored);
    openPage(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        for (const char* display : {"ThreeStars", "TwoStars", "OneStar", "NoStars"})
            EXPECT_EQ(shown(button(c.level) + "/" + display), std::string_view(display) == c.shows)
                << display;
    }
    prefix = "Time";
    openPage(2);
    EXPECT_TRUE(shown(button(1) + "/TwoStars")) << "both pages read the same key";
}

TEST_F(LevelPagesTest, ALevelButtonRecordsTheLevelAndLoadsItsSceneBehindTheLoadingPanel) {
    // Ten levels share a scene: 0 to 9 load scene 1, 10 to 19 scene 3 and 20 to 29 scene 5.
    struct Case {
        int level, scene;
    } cases[] = {{0, 1}, {9, 1}, {10, 3}, {15, 3}, {19, 3}, {20, 5}, {29, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        openPage(1);
        click(button(c.level));
        EXPECT_TRUE(loggedSince(menutest::kInterstitial));
        EXPECT_EQ(prefs->getInt(keys::LevelID), c.level);
        EXPECT_TRUE(shown("LoadingPanel"));
        stepFrames(1);
        EXPECT_EQ(engine.activeScene(), game::kMenuScene) << "the menu runs one more frame";
        stepFrames(1);
        EXPECT_EQ(engine.activeScene(), c.scene);
    }
}

TEST_F(LevelPagesTest, TimeModeRefusesLevelsBeyondItsCounter) {
    prefix = "Time";
    prefs->setInt(keys::FirstRun, 3);
    // A counter of 3 opens levels 0 to 2, so level 5 is refused and level 2 loads.
    prefs->setInt(keys::LevelNumTM, 3);
    openPage(2);
    click(button(5));
    EXPECT_TRUE(loggedSince(menutest::kInterstitial)) << "the interstitial is still asked for";
    EXPECT_FALSE(prefs->hasKey(keys::LevelIDTIME));
    EXPECT_FALSE(shown("LoadingPanel"));
    stepFrames(3);
    EXPECT_EQ(engine.activeScene(), game::kMenuScene);
    click(button(2));
    EXPECT_EQ(prefs->getInt(keys::LevelIDTIME), 2);
    EXPECT_FALSE(prefs->hasKey(keys::LevelID));
    stepFrames(2);
    EXPECT_EQ(engine.activeScene(), 1);
}

TEST_F(LevelPagesTest, NormalModeLoadsAnyLevelAndNoLevelOutsideThePage) {
    openPage(1);
    page().LoadLevel(12);
    EXPECT_EQ(prefs->getInt(keys::LevelID), 12) << "normal mode does not compare with the counter";
    // The reload hides the loading panel that level 12 brought up, so the final check sees only
    // the two refused calls.
    openPage(1);
    page().LoadLevel(30);
    page().LoadLevel(-1);
    EXPECT_EQ(prefs->getInt(keys::LevelID), 12);
    EXPECT_FALSE(shown("LoadingPanel"));
}

TEST_F(MenuTest, TheDirectLoaderStartsTheLevelsSceneAtOnce) {
    engine.registerScene(9, "loader",
                         [] { engine::GameObject::create("Loader")->addComponent<game::LoadLev>(); });
    engine.loadSceneNow(9);
    stepFrames(1);
    engine.findObjectOfType<game::LoadLev>()->LoadLevel(14);
    // One frame is enough here, where a level page's button needs two.
    stepFrames(1);
    EXPECT_EQ(engine.activeScene(), 3);
    // Levels off either end fall to the nearest scene: -3 to the first, 57 to the last.
    EXPECT_EQ(game::sceneForLevel(-3), 1);
    EXPECT_EQ(game::sceneForLevel(57), 5);
}

}  // namespace
