/*
 * Checks how the menu moves between pages and panels, whether by a direct call to a GameManager
 * method, a button or the back key. The usual course is to open the menu, put certain panels on
 * show, act once and compare what is visible, which sound plays and which lines were logged. Ad
 * requests are seen through the log alone. The log and the sound carry over from step to step, so
 * they are cleared just before the action whose effect is checked.
 */
#include <set>

#include "game/ads/ad_objects.h"
#include "platform/engine/tween_animation.h"
#include "tests/menu/menu_fixture.h"

namespace {

using game::GameManager;
using game::MenuMode;
using menutest::MenuTest;
namespace keys = game::keys;

class NavigationTest : public MenuTest {
protected:
    /// Shows exactly the listed panels (the home page only when listed).
    void showOnly(std::initializer_list<const char*> panels) {
        // Meant for use right after openMenu, when the home page is the one showing. It is hidden
        // first, so listing it brings it back.
        object("HomePage").setActive(false);
        for (const char* panel : panels) object(panel).setActive(true);
        // Silences and drops whatever came before, so a test sees only its own effects.
        stopSound();
        log.takeNew();
    }
    engine::TweenAnimation& anim(const char* panel) {
        return *object(panel).getComponent<engine::TweenAnimation>();
    }
};

TEST_F(NavigationTest, PageTransitionsSwapPagesAnimateAndSoundAndRecordThePage) {
    // One row for each transition: the method, the page it leaves and the page it shows, the
    // HomeMode it must record, its sound, and whether it asks for an interstitial.
    struct Case {
        void (GameManager::*op)();
        const char *from, *to;
        MenuMode record;
        const char* sound;
        bool interstitial;
        // Log text that must also appear, later than any interstitial line; null when nothing more
        // is checked.
        const char* after;
    } cases[] = {
        // adMobManager.ShowInterAdPlay follows the interstitial; it shows nothing, so it leaves no trace.
        {&GameManager::HometoSelMenu, "HomePage", "SelectionPage", MenuMode::CarSelection, "click", true,
         nullptr},
        {&GameManager::SeltoHomeMenu, "SelectionPage", "HomePage", MenuMode::MainMenu, "back", true, nullptr},
        {&GameManager::SeltoLevelMenu, "SelectionPage", "NormalLevelPage", MenuMode::LevelSelection, "click",
         false, nullptr},
        {&GameManager::SeltoLevelMenuTIME, "SelectionPage", "TimeLevelPage", MenuMode::LevelSelection,
         "click", false, nullptr},
        {&GameManager::SeltoModelMenu, "SelectionPage", "ModePage", MenuMode::ModeSelection, "click", false,
         nullptr},
        {&GameManager::ModetoSelMenu, "ModePage", "SelectionPage", MenuMode::CarSelection, "click", false,
         nullptr},
        {&GameManager::LeveltoSelMenu, "NormalLevelPage", "SelectionPage", MenuMode::CarSelection, "back",
         false, menutest::kChartboost.data()},
        {&GameManager::LevelTIMEtoSelMenu, "TimeLevelPage", "SelectionPage", MenuMode::CarSelection, "back",
         false, menutest::kChartboost.data()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        openMenu();
        showOnly({c.from});
        // None of the rows records Garage, so a transition that fails to record its page is
        // caught.
        menu().HomeMode = MenuMode::Garage;
        (menu().*c.op)();
        EXPECT_FALSE(shown(c.from));
        EXPECT_TRUE(shown(c.to));
        EXPECT_EQ(menu().HomeMode, c.record);
        EXPECT_EQ(sound(), c.sound);
        EXPECT_TRUE(anim(c.to).isPlaying());
        // No frame has run since the call, so an animation restarted by it still stands at 0.
        EXPECT_EQ(anim(c.to).progress(), 0.0f) << "the incoming page plays from its start";
        EXPECT_TRUE(anim(c.from).isPlaying()) << "the outgoing page plays backwards";
        // Taking the lines uses them up, so they are kept here and searched several times.
        const std::vector<std::string> lines = log.takeNew();
        // Gives the index of the first line containing the text, or -1 when there is none.
        auto at = [&](std::string_view part) {
            for (size_t i = 0; i < lines.size(); ++i)
                if (lines[i].find(part) != std::string::npos) return static_cast<int>(i);
            return -1;
        };
        EXPECT_EQ(at(menutest::kInterstitial) >= 0, c.interstitial);
        if (c.after) {
            // Without an interstitial the right side is -1, and the check then only asks that the
            // line is there.
            EXPECT_GT(at(c.after), at(menutest::kInterstitial));
        }
    }
}

TEST_F(NavigationTest, TheModePageReplaysEveryAnimationButTheLastAndLeavesWithAllOfThem) {
    openMenu();
    showOnly({"SelectionPage"});
    const auto anims = menu().modeAnim;
    // With a single animation the loop over all but the last would check nothing.
    ASSERT_GE(anims.size(), 2u);
    // Stops anything already running, so that isPlaying below can only come from the transition.
    for (const auto& a : anims) a->kill();
    menu().SeltoModelMenu();
    for (size_t i = 0; i + 1 < anims.size(); ++i) EXPECT_TRUE(anims[i]->isPlaying()) << i;
    EXPECT_FALSE(anims.back()->isPlaying());
    stepFrames(1);
    // Stopped again before the way back, which must start the last animation as well.
    for (const auto& a : anims) a->kill();
    menu().ModetoSelMenu();
    for (const auto& a : anims) EXPECT_TRUE(a->isPlaying());
}

TEST_F(NavigationTest, TheBackKeyClosesTheFirstOpenPanelInItsOrder) {
    // Each row opens several panels at once and names the one that must close. Neighbouring rows
    // overlap, CashStorePanel before SettingsPanel, SettingsPanel before ExitPanel and so on, so
    // together they fix the whole order down to TimeLevelPage.
    struct Case {
        std::initializer_list<const char*> open;
        const char* closes;
        // The page that must be showing afterwards; null where the row makes no claim about one.
        const char* reveals;
    } cases[] = {
        {{"CashStorePanel", "SettingsPanel", "ExitPanel"}, "CashStorePanel", nullptr},
        {{"SettingsPanel", "ExitPanel", "InfoPanel"}, "SettingsPanel", nullptr},
        {{"ExitPanel", "InfoPanel", "GaragePanel"}, "ExitPanel", "HomePage"},
        {{"InfoPanel", "GaragePanel", "SelectionPage"}, "InfoPanel", nullptr},
        {{"GaragePanel", "SelectionPage"}, "GaragePanel", nullptr},
        {{"SelectionPage", "ModePage"}, "SelectionPage", "HomePage"},
        {{"ModePage", "NormalLevelPage"}, "ModePage", "SelectionPage"},
        {{"NormalLevelPage", "TimeLevelPage"}, "NormalLevelPage", "SelectionPage"},
        {{"TimeLevelPage"}, "TimeLevelPage", "SelectionPage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closes);
        openMenu();
        showOnly(c.open);
        pressBack();
        EXPECT_FALSE(shown(c.closes));
        // One press closes one panel: the others opened with it stay.
        for (const char* other : c.open) {
            if (std::string_view(other) != c.closes) {
                EXPECT_TRUE(shown(other)) << other;
            }
        }
        if (c.reveals) {
            EXPECT_TRUE(shown(c.reveals));
        }
    }
}

TEST_F(NavigationTest, TheBackKeyRetracesThePagesThatLedToThePageShown) {
    using Op = void (GameManager::*)();
    // The result of one press: the single page left showing and the sound heard, where an empty
    // string means silence.
    struct Back {
        const char* reveals;
        const char* sound;
    };
    struct Case {
        const char* what;
        // Transitions called in order, with a frame after each, to build the path the back key
        // must retrace.
        std::vector<Op> walk;
        // The way back can be shorter than the walk. Home, selection, home, selection, level takes
        // just two presses to reach home, because returning home drops the pages before it; a
        // third press opens the exit prompt.
        std::vector<Back> backs;
    } cases[] = {
        {"to the free-drive page",
         {&GameManager::HometoSelMenu, &GameManager::SeltoModelMenu},
         {{"SelectionPage", "click"}, {"HomePage", "back"}, {"ExitPanel", ""}}},
        {"to a level page",
         {&GameManager::HometoSelMenu, &GameManager::SeltoLevelMenuTIME},
         {{"SelectionPage", "back"}, {"HomePage", "back"}, {"ExitPanel", ""}}},
        {"home and out again",
         {&GameManager::HometoSelMenu, &GameManager::SeltoHomeMenu, &GameManager::HometoSelMenu,
          &GameManager::SeltoLevelMenu},
         {{"SelectionPage", "back"}, {"HomePage", "back"}, {"ExitPanel", ""}}},
        {"from one page of the selection page to another",
         {&GameManager::HometoSelMenu, &GameManager::SeltoModelMenu, &GameManager::ModetoSelMenu,
          &GameManager::SeltoLevelMenu},
         {{"SelectionPage", "back"}, {"HomePage", "back"}}},
    };
    // The exit prompt is listed too, because it takes the place of the home page on the last
    // press.
    const char* pages[] = {"HomePage",        "SelectionPage", "ModePage",
                           "NormalLevelPage", "TimeLevelPage", "ExitPanel"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openMenu();
        // Ads go off for the walk; this must come after openMenu, which switches them on.
        prefs->setInt(keys::isads, 0);
        for (Op op : c.walk) {
            (menu().*op)();
            stepFrames(1);
        }
        for (const Back& back : c.backs) {
            // Stopped before each press, so an expected empty sound proves the press was silent.
            stopSound();
            pressBack();
            for (const char* page : pages) {
                // Compares each page in the list, so a second page left open fails as well.
                EXPECT_EQ(shown(page), std::string_view(page) == back.reveals)
                    << page << " after back to " << back.reveals;
            }
            EXPECT_EQ(sound(), back.sound) << back.reveals;
        }
    }
}

TEST_F(NavigationTest, TheBackKeyOnTheHomePageOpensTheExitPromptQuietly) {
    openMenu();
    stopSound();
    pressBack();
    EXPECT_TRUE(shown("ExitPanel"));
    EXPECT_FALSE(shown("HomePage"));
    // The exit button draws a number from 1 to 5; the back key leaves the field at 0.
    EXPECT_EQ(menu().rang, 0) << "no background is drawn";
    EXPECT_EQ(sound(), "");
    EXPECT_FALSE(loggedSince("rang")) << "nor an interstitial or anything else";
}

TEST_F(NavigationTest, TheExitButtonDrawsOneOfFiveBackgroundsAndAsksForAnInterstitial) {
    openMenu();
    std::set<int> drawn;
    // If the five backgrounds are equally likely, the chance that one is still missing after 40
    // draws is about 5 times 0.8 to the 40th power, below one in a thousand.
    for (int i = 0; i < 40; ++i) {
        click("ExitButton");
        const int rang = menu().rang;
        drawn.insert(rang);
        EXPECT_TRUE(loggedSince("rang" + std::to_string(rang)));
        // The background with the drawn number shows and the other four stay hidden.
        for (int n = 1; n <= 5; ++n) EXPECT_EQ(shown("ExitAd" + std::to_string(n)), n == rang);
        // Closes the prompt again, so the next round's click finds its button showing.
        menu().cancelMenu();
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5}));
    // The loop's log checks used up each click's lines, the interstitial's among them, so one more
    // click is needed to look for it.
    click("ExitButton");
    EXPECT_TRUE(loggedSince(menutest::kInterstitial));
    EXPECT_EQ(sound(), "click");
    EXPECT_FALSE(shown("HomePage"));
}

TEST_F(NavigationTest, ClosingTheExitPromptShowsHomeAndAsksForARewardedVideo) {
    openMenu();
    click("ExitButton");
    // Drops the lines of the opening click, so the rewarded video's line can only come from
    // closing the prompt.
    log.takeNew();
    pressBack();
    EXPECT_FALSE(shown("ExitPanel"));
    EXPECT_TRUE(shown("HomePage"));
    EXPECT_EQ(sound(), "back");
    EXPECT_TRUE(loggedSince(menutest::kRewardedVideo));
}

TEST_F(NavigationTest, YesOnTheExitPromptEndsTheProgram) {
    openMenu();
    click("ExitButton");
    click("ExitYesButton");
    // The engine notes the request and returns, so the test can go on to check the sound.
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(sound(), "back");
}

TEST_F(NavigationTest, ModeButtonsStoreTheModeBeforeTheirPageOpens) {
    openMenu();
    showOnly({"SelectionPage"});
    // Swaps the vehicle list for the mode buttons by hand, because click fails on a button that is
    // not showing.
    object("VehicleList").setActive(false);
    object("ModeButtons").setActive(true);
    click("TimeModeButton");
    EXPECT_EQ(prefs->getInt(keys::Mode), 2);
    EXPECT_TRUE(shown("TimeLevelPage"));
    // The page reads its counter in this frame, after the button has stored the mode.
    stepFrames(1);
    EXPECT_FALSE(shown("TimeLevels/Level0/Lock")) << "the page read the time mode's counter";
}

TEST_F(NavigationTest, FreeModeStartsItsEnvironmentScene) {
    // Weather and scene numbers do not run in step: 2 loads scene 3 and 3 loads scene 2. Values
    // outside 1 to 3 leave the menu, scene 0, running.
    struct Case {
        int weather, scene;
    } cases[] = {{1, 1}, {2, 3}, {3, 2}, {0, 0}, {4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weather);
        openMenu();
        menu().FreeMode(c.weather);
        stepFrames(1);
        EXPECT_EQ(engine.activeScene(), c.scene);
        // Free mode has no level to record.
        EXPECT_FALSE(prefs->hasKey(keys::LevelID));
    }
    openMenu();
    showOnly({"ModePage"});
    click("FreeMode2Button");
    stepFrames(1);
    // This 3 is the stored mode; the 3 below is the scene that belongs to weather 2.
    EXPECT_EQ(prefs->getInt(keys::Mode), 3);
    EXPECT_EQ(engine.activeScene(), 3);
}

TEST_F(NavigationTest, LinksOpenTheirPagesWithTheirSounds) {
    struct Case {
        void (GameManager::*op)();
        std::string url;
        const char* sound;
    };
    // The menu has to exist before the table is built, since the rows read their addresses from
    // its GameManager.
    openMenu();
    const GameManager& m = menu();
    const Case cases[] = {
        {&GameManager::RateClick, "market://details?id=" + std::string(engine::Device::kAppIdentifier), ""},
        {&GameManager::MoreApp, m.moreAppUrl, "back"},
        {&GameManager::showPrivacyMenu, m.privacyUrl, ""},
        {&GameManager::GameAds1, m.promotedApp1Url, "back"},
        {&GameManager::GameAds2, m.promotedApp2Url, "back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        stopSound();
        (menu().*c.op)();
        // The list grows with each row and its last entry is read next, which needs at least one
        // entry.
        ASSERT_FALSE(engine.device().openedUrls().empty());
        EXPECT_EQ(engine.device().openedUrls().back(), c.url);
        EXPECT_TRUE(engine::Device::isOpenableUrl(c.url));
        EXPECT_EQ(sound(), c.sound);
    }
}

TEST_F(NavigationTest, AchievementsShowForASignedInPlayerAndOtherwiseAskForASignIn) {
    openMenu();
    click("AchievementsButton");
    EXPECT_EQ(gameServices.screensShown, 1);
    // Plays a signed-out player whose sign-in fails: the click must neither open the screen nor
    // count as a showing.
    gameServices.signedIn = false;
    gameServices.signInSucceeds = false;
    click("AchievementsButton");
    EXPECT_EQ(gameServices.screensShown, 1);
    // Now the sign-in succeeds and the player's name is stored, but the count stays at 1.
    gameServices.signInSucceeds = true;
    gameServices.name = "Later";
    click("AchievementsButton");
    EXPECT_EQ(gameServices.screensShown, 1) << "a sign-in does not open the screen";
    EXPECT_EQ(prefs->getString(keys::name), "Later");
}

// The achievements screen covers whatever was open: the back key closes it and leaves that as it was.
TEST_F(NavigationTest, TheBackKeyClosesTheAchievementsScreenFirst) {
    for (const char* behind : {"HomePage", "SettingsPanel", "NormalLevelPage"}) {
        SCOPED_TRACE(behind);
        openMenu();
        showOnly({behind});
        // Opened on the client directly rather than by its button, so that any page can lie behind
        // it.
        gameServices.showAchievementsUI();
        pressBack();
        EXPECT_FALSE(gameServices.achievementsUIShown());
        EXPECT_TRUE(shown(behind));
        // On the home page alone the same key would open the exit prompt, so its absence shows
        // that the press went to the achievements screen.
        EXPECT_FALSE(shown("ExitPanel"));
    }
}

TEST_F(MenuTest, OverlaysThatAreNotWiredStillSoundAndAskForTheirAds) {
    // Builds a GameManager with no panels or pages assigned, only the ad objects and the sound
    // controller it works with. Scene 9 lies outside the numbers the fixture registers.
    engine.registerScene(9, "bare menu", [this] {
        game::ensureAdObjects(engine);
        game::createSoundController();
        engine::GameObject::create("GameManager")->addComponent<GameManager>();
    });
    engine.loadSceneNow(9);
    stepFrames(1);
    // Drops the start-up lines, so the ad request found below comes from the calls in the loop.
    log.takeNew();
    for (auto op : {&GameManager::OptionMenu, &GameManager::ExitMenu, &GameManager::cancelMenu}) {
        (menu().*op)();
        EXPECT_NE(sound(), "");
    }
    // Looked for once after the loop, so the line may come from any of the three calls.
    EXPECT_TRUE(loggedSince(menutest::kRewardedVideo));
    // The back key and the choice of a vehicle must also get by with nothing assigned.
    pressBack();
    menu().VehicleSel(2);
    // Still 0 although ExitMenu ran above, so no background was drawn in this bare menu.
    EXPECT_EQ(menu().rang, 0);
}

}  // namespace
