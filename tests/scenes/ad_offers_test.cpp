/*
 * Plays the game's rewarded offers, interstitials, consent question and splash screen through
 * scripted clicks and checks what reaches the stored preferences and the screen. One fixture runs
 * against a server that fills the ad requests, another against one whose rewarded placement never
 * fills, and the last test runs without online settings. An offer's path is a button click,
 * perhaps an interstitial, then the video, and finally the payout that the stored btnindex
 * selects. Tests that need a video must wait until it is ready before clicking, because the click
 * does not wait for it.
 */
#include <gtest/gtest.h>

#include "game/ads/start_promp.h"
#include "game/data/run_context.h"
#include "game/level/parking_destination.h"
#include "game/level/unity_ads_example.h"
#include "platform/ads/ad_overlay.h"
#include "platform/ads/ad_service.h"
#include "platform/ads/unity_ads.h"
#include "platform/engine/ui.h"
#include "tests/scenes/level_session.h"
#include "tests/testkit/ad_server.h"
#include "tests/testkit/web_wait.h"

namespace {

using ads::AdOverlay;
using namespace game;

/// The whole game against a real server whose networks fill every request, online; the menu has been opened
/// once, so the game-data answer has switched ads on.
class AdOffersTest : public testkit::AdServer, public ::testing::Test {
protected:
    // The server address has to be in the run context before the script opens the menu, since the
    // game-data answer that sets isads is fetched from there. The check on isads stops a failed
    // start from looking like a failed offer later.
    AdOffersTest() {
        context(engine()).online = OnlineSettings::forServer(process().address());
        game.run("reach lan\nscene 0\nseconds 3\nrequests\n");
        EXPECT_EQ(pref("isads"), 1);
    }

    engine::Engine& engine() { return game.engine(); }
    int pref(const std::string& key) { return game.prefs().getInt(key); }
    void setPref(const std::string& key, int value) { game.prefs().setInt(key, value); }
    // Steps the engine until the condition holds, up to a limit of 20.0, so an ad that never comes
    // ends in a failed assertion instead of an endless loop.
    bool waitFor(const std::function<bool()>& done) { return testkit::stepUntil(engine(), done, 20.0); }
    AdOverlay& overlay() { return ads::adService(engine()).overlay(); }
    // Interstitials and videos share one overlay, so a showing overlay alone does not prove a
    // video; the countdown object is what tells them apart.
    bool videoShowing() { return overlay().showing() && engine().find(AdOverlay::kCountdown); }
    void seconds(float s) { game.run("seconds " + std::to_string(s) + "\n"); }
    // The assertion leaves only this helper when the object is missing; the calling test records
    // the failure and carries on.
    void click(std::string_view name) {
        engine::GameObject* object = engine().find(name);
        ASSERT_NE(object, nullptr) << name;
        engine::ui::click(*object);
    }
    /// Closes the offer's interstitial when one came, then plays the video to its end (or skips it) and
    /// closes it.
    void watchTheVideo(bool toTheEnd = true) {
        // The first ad to appear may be either kind. An interstitial has to be closed first, and
        // its close button is pressed only after the close delay plus a margin of 0.1 seconds.
        ASSERT_TRUE(waitFor([&] { return overlay().showing(); }));
        if (!videoShowing()) {
            seconds(AdOverlay::kCloseDelay + 0.1f);
            click(AdOverlay::kClose);
        }
        ASSERT_TRUE(waitFor([&] { return videoShowing(); }));
        // A full viewing lasts 15.2 seconds and ends with the close button; a skipped one waits
        // just past the skip delay and presses the skip button. Which button ends the video
        // decides whether the offer pays.
        seconds(toTheEnd ? 15.2f : AdOverlay::kSkipDelay + 0.1f);
        click(toTheEnd ? AdOverlay::kClose : AdOverlay::kSkip);
    }
    void waitForVideo() {
        ASSERT_TRUE(waitFor([&] { return ads::unity::advertisement(engine()).isReady("rewardedVideo"); }));
    }
    /// The parking goal of the level being played.
    ParkingDestination& goal() { return *engine().findObjectOfType<ParkingDestination>(); }

    // Being a member, the session is destroyed before the AdServer base, so the server outlives
    // the game that talks to it.
    scenetest::LevelSession game;
};

// The balance is read before the first click and compared with it throughout: plus 200 after the
// full video, and still plus 200 after the skipped one.
TEST_F(AdOffersTest, FreeCashPaysTwoHundredOnceForAWatchedVideoAndNothingForASkippedOne) {
    waitForVideo();
    const int coins = pref("Tcoins");
    game.run("click CashStoreButton\nclick FreeCoinsButton\n");
    watchTheVideo();
    EXPECT_EQ(pref("btnindex"), 0);
    EXPECT_EQ(pref("Tcoins"), coins + 200);
    // Twenty more seconds give a repeated payout time to show itself before the balance is checked
    // again.
    seconds(20);
    EXPECT_EQ(pref("Tcoins"), coins + 200) << "paid once";
    waitForVideo();
    game.run("click FreeCoinsButton\n");
    watchTheVideo(false);
    EXPECT_EQ(pref("Tcoins"), coins + 200);
    EXPECT_TRUE(game.log().contains("The ad was skipped before reaching the end."));
}

// A failed time-mode level continues: with its time up, any level gets ten seconds more and can run out of
// time again; an early level that failed with time left pays five seconds of it.
TEST_F(AdOffersTest, ContinueOnAFailedTimeLevelSetsTheClockByLevelAndWhetherTheTimeWasUp) {
    // The level is a zero-based index, timeUp chooses how the level fails, and secondsAfter is
    // what the clock should hold once the video has been watched.
    struct Case {
        int level;
        bool timeUp;
        float secondsAfter;
    };
    // With 30 seconds left, level 3 pays five and goes on with 25, while level 12 gains ten and
    // goes on with 40. With the time up, both start again from 10.
    for (const Case& c : {Case{3, true, 10.0f}, Case{12, true, 10.0f}, Case{3, false, 25.0f},
                          Case{12, false, 40.0f}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.timeUp ? ", time up" : ", time left"));
        game.startLevel(3, 2, c.level, 0);
        game.run("frames 2\n");
        goal().minutes = 0;
        goal().seconds = c.timeUp ? 0.0f : 30.0f;
        // A level with time left does not fail by itself here, so the panel is raised and the
        // clock stopped by hand. With the time up, the game raises the panel within the next two
        // frames and sets tcounter to 1.
        if (!c.timeUp) {
            game.manager().levFailedObj->setActive(true);
            engine().clock().timeScale = 0.0f;
        }
        game.run("frames 2\n");
        ASSERT_TRUE(game.manager().levFailedObj->activeSelf());
        EXPECT_EQ(goal().tcounter, c.timeUp ? 1 : 0);
        // In the time-left case timeScale is already 0 here, so loading and playing the video must
        // not depend on the game clock running.
        waitForVideo();
        game.run("click ContinueOfferButton\n");
        watchTheVideo();
        EXPECT_EQ(pref("btnindex"), 1);
        EXPECT_FALSE(game.manager().levFailedObj->activeSelf());
        // The counter has to return to 0 along with the hidden panel; the last lines of the loop
        // then set the clock to zero to see the level fail a second time.
        EXPECT_EQ(goal().tcounter, 0);
        // The level runs again once the video is closed, so the clock is compared with a tolerance
        // of one second.
        EXPECT_NEAR(goal().seconds, c.secondsAfter, 1.0f);
        EXPECT_EQ(engine().clock().timeScale, 1.0f);
        goal().seconds = 0;
        game.run("frames 2\n");
        EXPECT_TRUE(game.manager().levFailedObj->activeSelf()) << "the time can run out again";
    }
}

// Online with every network filling, the special offer's interstitial shows and no notice is needed.
TEST_F(AdOffersTest, TheSpecialOfferShowsItsInterstitial) {
    game.run("requests\nclick CashStoreButton\nframes 1\n");
    // Left open, this ad would satisfy the check below even if the special offer showed nothing.
    if (overlay().showing()) overlay().close();  // the store's own interstitial
    game.run("seconds 1\nrequests\nclick OfferAdButton\nframes 1\n");
    EXPECT_TRUE(overlay().showing());
    EXPECT_EQ(game.run("active NoVideoText\n"), "active NoVideoText no\n");
}

// Level index 4 is the fifth level. With LevelNum 5 it is the newest one, so skipping it raises
// the counter to 6; with LevelNum 9 it was passed long ago and the counter stays. LevelID becomes
// 5 both times.
TEST_F(AdOffersTest, SkipRaisesTheUnlockCounterOnlyForTheNewestLevelAndMovesOn) {
    for (int unlocked : {5, 9}) {
        SCOPED_TRACE(unlocked);
        setPref("LevelNum", unlocked);
        game.startLevel(1, 1, 4, 0);
        game.manager().levFailedObj->setActive(true);
        waitForVideo();
        game.run("click SkipLevelOfferButton\n");
        watchTheVideo();
        EXPECT_EQ(pref("LevelNum"), unlocked == 5 ? 6 : 9);
        EXPECT_EQ(pref("LevelID"), 5) << "the next level starts";
        // An ad left open here would be taken for the offer's own ad by watchTheVideo in the next
        // pass.
        if (overlay().showing()) overlay().close();  // the next level's own interstitial
    }
}

// Calls the show-result handler directly, without playing a video, so each result code can be
// paired with each stored offer of interest. Only result 2 with offer 0 pays; result 2 with offer
// 7 pays nothing.
TEST_F(AdOffersTest, OnlyAFinishedShowPaysAndTheStoredOfferDecides) {
    struct Case {
        // The result is handed to the handler as a plain number, and a null line means that no log
        // message is checked for that row.
        int result, offer, paid;
        const char* line;
    };
    const Case cases[] = {{0, 0, 0, "The ad failed to be shown."},
                          {1, 0, 0, "The ad was skipped before reaching the end."},
                          {3, 0, 0, nullptr},
                          {2, 7, 0, nullptr},
                          {2, 0, 200, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.result) + " for offer " + std::to_string(c.offer));
        setPref("btnindex", c.offer);
        const int coins = pref("Tcoins");
        game.run("log\n");
        const std::string lines =
            game.run("call UnityAdsExample.HandleShowResult " + std::to_string(c.result) + "\nlog\n");
        EXPECT_EQ(pref("Tcoins"), coins + c.paid);
        if (c.line) {
            EXPECT_NE(lines.find(c.line), std::string::npos) << lines;
        }
    }
}

TEST_F(AdOffersTest, NoAdsSilencesChartboostAndTheFreeCashRequest) {
    // A video must be ready before NoAds is set, otherwise the overlay could stay closed merely
    // because there was nothing to show.
    waitForVideo();
    setPref("NoAds", 1);
    game.run("log\ncall chart_Ads.ShowAds\ncall UnityAdsExample.FreeCashMenu\nframes 5\n");
    EXPECT_FALSE(overlay().showing());
    EXPECT_EQ(game.run("log\n").find("chartboost"), std::string::npos);
}

/// A fresh installation whose ad networks never have a video.
class FirstMenuVisitTest : public testkit::AdServer, public ::testing::Test {
protected:
    // The placement's fill is set to zero before the game runs anything. The menu is not opened
    // here, so each test sees the first visit itself.
    FirstMenuVisitTest() {
        ads({"set", "unity", "rewardedVideo", "--fill", "0"});
        context(game.engine()).online = OnlineSettings::forServer(process().address());
    }
    scenetest::LevelSession game;
};

// After one frame and 9.5 seconds the splash still shows; another 0.6 seconds passes the
// ten-second mark, hides it and stores Splashads as 1. Going to a level and back must not bring it
// up again.
TEST_F(FirstMenuVisitTest, TheSplashHidesAfterTenSecondsAndStaysHiddenForTheRun) {
    EXPECT_EQ(game.run("reach lan\nscene 0\nframes 1\nactive SplashScreen\n"), "active SplashScreen yes\n");
    EXPECT_EQ(game.run("seconds 9.5\nactive SplashScreen\n"), "active SplashScreen yes\n");
    EXPECT_EQ(game.run("seconds 0.6\nactive SplashScreen\npref get int Splashads\n"),
              "active SplashScreen no\npref Splashads 1\n");
    EXPECT_EQ(game.run("scene 1\nframes 2\nscene 0\nframes 2\nactive SplashScreen\n"),
              "active SplashScreen no\n");
}

// A stored 0 means unanswered, 1 means no and 2 means yes; the consent field of adMobManager
// becomes 1 only for yes.
TEST_F(FirstMenuVisitTest, TheConsentQuestionIsAskedUntilAnsweredAndStoresTheAnswer) {
    struct Case {
        const char* button;
        int stored;
    };
    for (const Case& c : {Case{"ConsentNoButton", 1}, Case{"ConsentYesButton", 2}}) {
        SCOPED_TRACE(c.button);
        // Both answers are tried in one session, so the stored answer of the previous pass has to
        // be cleared for the question to come back.
        game.prefs().setInt("myconcent", 0);
        EXPECT_EQ(game.run("scene 0\nframes 1\nactive ConsentPanel\n"), "active ConsentPanel yes\n");
        game.run(std::string("click ") + c.button + "\n");
        EXPECT_EQ(game.prefs().getInt("myconcent"), c.stored);
        EXPECT_EQ(game.run("active ConsentPanel\nget adMobManager.consent\n"),
                  std::string("active ConsentPanel no\nget adMobManager.consent ") +
                      (c.stored == 2 ? "1" : "0") + "\n");
        EXPECT_EQ(game.run("scene 0\nframes 1\nactive ConsentPanel\n"), "active ConsentPanel no\n");
    }
}

TEST_F(FirstMenuVisitTest, WithNoVideoReadyTheFreeCashOfferPaysNothing) {
    game.run("reach lan\nscene 0\nseconds 3\nrequests\n");
    ads::AdOverlay& overlay = ads::adService(game.engine()).overlay();
    const int coins = game.prefs().getInt("Tcoins");
    game.run("click CashStoreButton\nclick FreeCoinsButton\n");
    if (overlay.showing()) {  // the offer's interstitial
        game.run("seconds 2.1\nclick AdCloseButton\n");
    }
    // A video that was merely late would appear within these twenty seconds, so the check below
    // does not pass too early.
    game.run("seconds 20\n");
    EXPECT_FALSE(overlay.showing()) << "no video follows";
    EXPECT_EQ(game.prefs().getInt("Tcoins"), coins);
}

}  // namespace

// Offline no video ever loads: an offer pressed then says so for a few seconds instead of doing nothing, and
// what it was pressed on stays as it was.
TEST(AdOffersOfflineTest, AnOfferPressedWithoutAVideoSaysSoForAWhile) {
    // Starts the first time-mode level and sets its clock to zero, so the level fails and its
    // panel with the two offers is up.
    const std::string failedTimeLevel =
        "pref set int Mode 2\npref set int LevelIDTIME 0\npref set int CarID 0\nscene 1\n"
        "call LevelManager.startEngineButton\nset ParkingDestination.minutes 0\n"
        "set ParkingDestination.seconds 0\nframes 2\n";
    // The defaults describe the usual rewarded-video notice; a row names its own notice, text or
    // log line only where its button differs.
    struct Case {
        std::string setup;
        const char* button;
        const char* stays;
        std::string notice = "NoVideoText";
        std::string says = UnityAdsExample::kNoVideo;
        const char* logged = "No rewarded video is ready to show";
    };
    const Case cases[] = {
        {"scene 0\nframes 5\nclick ConsentNoButton\nclick SplashNoButton\nclick CashStoreButton\n",
         "FreeCoinsButton", "CashStorePanel"},
        {failedTimeLevel, "ContinueOfferButton", "LevelFailedPanel"},
        {failedTimeLevel, "SkipLevelOfferButton", "LevelFailedPanel"},
        {"scene 0\nframes 5\nclick ConsentNoButton\n", "SplashYesButton", "HomePage", "SplashNoVideoText"},
        {"scene 0\nframes 5\nclick ConsentNoButton\nclick SplashNoButton\nclick CashStoreButton\n",
         "OfferAdButton", "CashStorePanel", "NoVideoText", "No offer right now: try again in a moment", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each row gets a fresh session, so no notice or stored answer carries over from the row
        // before.
        scenetest::LevelSession game;
        game.run(c.setup);
        const std::string active = "active " + c.notice;
        // The notice must be hidden before the click, or finding it afterwards would prove
        // nothing. It shows one frame after the click and is gone 3.1 seconds later.
        EXPECT_EQ(game.run(active + "\n"), active + " no\n");
        game.run("log\n");
        const std::string said = game.run(std::string("click ") + c.button + "\nframes 1\nlog\n");
        EXPECT_NE(said.find(c.logged), std::string::npos) << said;
        EXPECT_EQ(game.run(active + "\n"), active + " yes\n");
        EXPECT_EQ(game.run("text " + c.notice + "\n"), "text " + c.notice + " " + c.says + "\n");
        game.run("seconds 3.1\n");
        EXPECT_EQ(game.run(active + "\n"), active + " no\n");
        EXPECT_EQ(game.run(std::string("active ") + c.stays + "\n"),
                  std::string("active ") + c.stays + " yes\n");
    }
}
