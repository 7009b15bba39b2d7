/*
 * Checks the promotion in the menu's exit prompt: what each visit requests, what is kept for later
 * visits, and which click and link a tap produces. A visit first reports the device, then fetches
 * the campaign and its pictures unless Sprite_Saver already holds them. These requests finish over
 * several frames, so the tests step the engine until Exit_Ads reaches a final state. The server
 * address has to be set before the menu's first frame. The later tests replace the server or the
 * scene's values with faulty ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ads/exit_ads.h"
#include "game/ads/sprite_saver.h"
#include "tests/menu/menu_fixture.h"
#include "tests/testkit/raw_peer.h"
#include "tests/testkit/server_process.h"
#include "tests/testkit/web_wait.h"

namespace {

using game::Exit_Ads;
using game::Sprite_Saver;

/// Holds the test's server; as the first base it outlives the engine, whose idle connections would
/// otherwise keep the server's shutdown waiting.
struct ServerHolder {
    std::unique_ptr<testkit::ServerProcess> held;
};

/// The real menu talking to a real promotion server (or to none, or to a broken one).
class ExitAdsTest : public ServerHolder, public menutest::MenuTest {
protected:
    /// Starts the real server and points the game at it.
    testkit::ServerProcess& startServer() {
        held = std::make_unique<testkit::ServerProcess>();
        useServer(held->address());
        return *held;
    }
    // The address goes into the game context, not the menu, so it also holds for menus opened
    // later.
    void useServer(const std::string& address) {
        game::context(engine).online = game::OnlineSettings::forServer(address);
    }
    // The search result is dereferenced unchecked, so this may be called only while a menu scene
    // is loaded.
    Exit_Ads& exitAds() { return *engine.findObjectOfType<Exit_Ads>(true); }
    Sprite_Saver& cache() { return *Sprite_Saver::Instance(engine).get(); }
    /// Opens the menu and steps until this visit's requests are over.
    void visitMenu() {
        openMenu();
        settle();
    }
    // Waits for either final state, so a failed campaign ends the wait as well; the caller checks
    // which one it was. A failed ASSERT leaves only this helper, not the test that called it, and
    // prints the state in which the visit got stuck.
    void settle() {
        ASSERT_TRUE(testkit::stepUntil(engine, [&] {
            const std::string& state = exitAds().state;
            return state == "pictures shown" || state == "campaign failed";
        })) << exitAds().state;
    }
    void leaveMenu() {
        engine.loadSceneNow(1);
        stepFrames(1);
    }
    engine::Image& picture(int n) { return *object("ExitAd" + std::to_string(n) + "Picture").getComponent<engine::Image>(); }
    /// The clicks the server has recorded for a creative.
    static long clicks(const testkit::ServerProcess& server, const std::string& creative) {
        // A creative without clicks may be absent from the statistics, so it counts as 0.
        auto stats = nlohmann::json::parse(server.command({"stats"}).out);
        return stats["clicksByCreative"].value(creative, 0L);
    }
};

TEST_F(ExitAdsTest, TheFirstVisitDownloadsTheCampaignAndALaterOneShowsItAtOnce) {
    testkit::ServerProcess& server = startServer();
    visitMenu();
    EXPECT_EQ(server.requestsLogged("POST /promo/userdata", 1), 1u);
    EXPECT_EQ(server.requestsLogged("POST /promo/campaign", 1), 1u);
    for (int n = 1; n <= 5; ++n) {
        const std::string path = "GET /promo/creatives/pl-10" + std::to_string(n) + ".png";
        const size_t banner = n == 2 ? 1 : 0;  // the home page's web banner shows the second one too
        EXPECT_EQ(server.requestsLogged(path, 1 + banner), 1 + banner) << path;
        ASSERT_TRUE(cache().picture(n));
        // A picture that failed to load is kept as a texture one pixel wide, so only a greater
        // width proves that it was decoded.
        EXPECT_GT(cache().picture(n)->texture->width(), 1) << "picture " << n << " decoded";
        EXPECT_EQ(cache().picture(n)->pivot.x, 0.5f);
        EXPECT_EQ(picture(n).picture, cache().picture(n));
        EXPECT_TRUE(picture(n).enabled());
    }
    EXPECT_EQ(cache().s1Link, "market://details?id=com.parkingdrive3d.citybus");
    EXPECT_EQ(cache().s5Link, "market://details?id=com.parkingdrive3d.desertrally");
    for (const char* line : {"Trying to push user data to server", "No Errors Here ! ", "gameidparking3d",
                             "Downloaded Exit Ads", "No Errors Here---- ! ",
                             "imageLinkUrl3market://details?id=com.parkingdrive3d.harbour"})
        EXPECT_TRUE(log.contains(line)) << line;
    EXPECT_TRUE(log.contains(server.address() + "/promo/creatives/pl-104.png"));

    const Sprite_Saver* first = &cache();
    leaveMenu();
    // The scene is loaded and started without stepping a frame, so the pictures can only come from
    // the cache and not from a new download.
    engine.loadSceneNow(game::kMenuScene);
    engine.runStarts();
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(picture(n).picture, cache().picture(n)) << "shown at once";
    EXPECT_EQ(&cache(), first) << "the second menu's cache went, the first stays";
    stepFrames(1);
    EXPECT_EQ(engine.findObjectsOfType<Sprite_Saver>(true).size(), 1u);
    settle();
    // The counts are totals over both visits: the device is reported each time, while the campaign
    // and its pictures were fetched only once.
    EXPECT_EQ(server.requestsLogged("POST /promo/userdata", 2), 2u);
    EXPECT_EQ(server.requestsLogged("POST /promo/campaign", 1), 1u);
    EXPECT_EQ(server.requestsLogged("GET /promo/creatives/pl-101.png", 1), 1u);
}

TEST_F(ExitAdsTest, ATapReportsTheCreativeShownAndOpensItsLink) {
    testkit::ServerProcess& server = startServer();
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit == 1 ? "the visit that downloaded the campaign" : "a later visit");
        if (visit == 2) leaveMenu();
        visitMenu();
        // rang selects the creative, so 3 must report pl-103 and open the third link.
        menu().rang = 3;
        menu().GameAds1();
        ASSERT_TRUE(testkit::stepUntil(engine, [&] { return log.contains("No Errors Here click ! "); }));
        // Without clearing, the click line from the first visit would end the wait of the second
        // before its own click was answered.
        log.clear();
        EXPECT_EQ(clicks(server, "pl-103"), visit);
        EXPECT_EQ(engine.device().openedUrls().back(), "market://details?id=com.parkingdrive3d.harbour");
    }
    // The prompt opened by the back key has drawn nothing: the click carries no fields, the first link opens.
    menu().rang = 0;
    menu().GameAds1();
    ASSERT_TRUE(testkit::stepUntil(engine, [&] { return log.contains("Some Errors Here click !"); }));
    EXPECT_TRUE(log.contains("Some Errors Here click !HTTP error 400"));
    EXPECT_EQ(engine.device().openedUrls().back(), "market://details?id=com.parkingdrive3d.citybus");
}

// Removing the campaign makes the server answer 404. Nothing is cached then, so the next visit
// must ask again, which brings the campaign requests to two.
TEST_F(ExitAdsTest, AFailedCampaignIsAskedForAgainOnTheNextVisit) {
    testkit::ServerProcess& server = startServer();
    ASSERT_EQ(server.command({"campaign", "remove", "parking3d"}).exitCode, 0);
    visitMenu();
    EXPECT_EQ(exitAds().state, "campaign failed");
    EXPECT_TRUE(log.contains("Some Errors Here !HTTP error 404"));
    EXPECT_EQ(cache().s1Link, "");
    EXPECT_FALSE(cache().s1);
    EXPECT_EQ(exitAds().Creativeid_1, "\"pl-101\"") << "unwrapped only after a campaign arrives";
    menu().rang = 1;
    menu().GameAds1();
    EXPECT_EQ(engine.device().openedUrls().back(), menu().promotedApp1Url) << "no link yet: the fixed one";

    ASSERT_EQ(server.command({"campaign", "add", "parking3d", "Parking"}).exitCode, 0);
    // All five creatives are registered again before the second visit, which then has to end with
    // pictures.
    for (int n = 1; n <= 5; ++n)
        ASSERT_EQ(server.command({"campaign", "creative", "parking3d", std::to_string(n),
                                  "pl-10" + std::to_string(n), "Game " + std::to_string(n),
                                  "market://details?id=game" + std::to_string(n)})
                      .exitCode,
                  0);
    leaveMenu();
    visitMenu();
    EXPECT_EQ(server.requestsLogged("POST /promo/campaign", 2), 2u);
    EXPECT_EQ(exitAds().state, "pictures shown");
    EXPECT_TRUE(cache().s1);
    EXPECT_EQ(exitAds().Creativeid_1, "pl-101");
}

// The first and last characters are removed whatever they are, so "[abc]" becomes "abc" and
// "<a:b>" becomes "a:b". A single character cannot lose two, so "x" is logged and its link stays
// empty. An empty picture URL causes no request at all.
TEST_F(ExitAdsTest, EachValueLosesOneCharacterAtEitherEndOnce) {
    testkit::ServerProcess& server = startServer();
    // The scene is loaded directly instead of through visitMenu(), because the values must be
    // replaced before the first frame starts the requests.
    engine.loadSceneNow(game::kMenuScene);
    exitAds().Creativeid_2 = "[abc]";
    exitAds().imageLinkUrl4 = "<a:b>";
    exitAds().imageLinkUrl5 = "x";
    exitAds().imageurl3 = "";
    stepFrames(1);
    settle();
    EXPECT_EQ(exitAds().Creativeid_2, "abc");
    EXPECT_EQ(cache().s4Link, "a:b");
    EXPECT_TRUE(log.contains("imageLinkUrl4a:b"));
    EXPECT_EQ(cache().s5Link, "") << "too short to unwrap";
    EXPECT_TRUE(log.contains("Exit_Ads: imageLinkUrl5 'x' is too short to unwrap; it is not used"));
    EXPECT_FALSE(cache().s3) << "an absent picture URL is skipped";
    EXPECT_EQ(server.requestsLogged("GET /promo/creatives/pl-103.png", 0), 0u);
}

TEST_F(ExitAdsTest, ABrokenPictureIsKeptAsDownloadedAndThePromptKeepsItsOwn) {
    testkit::ServerProcess& server = startServer();
    engine.loadSceneNow(game::kMenuScene);
    // Picture 2 gets an answer that is not an image, and picture 4 a 404. The quotes around both
    // addresses are there to be stripped by the unwrapping.
    exitAds().imageurl2 = "'" + server.address() + "/game/appdata'";
    exitAds().imageurl4 = "'" + server.address() + "/promo/creatives/missing.png'";
    stepFrames(1);
    settle();
    EXPECT_TRUE(log.contains("Exit_Ads: picture 2 did not download: it is not a picture"));
    EXPECT_TRUE(log.contains("Exit_Ads: picture 4 did not download: HTTP error 404"));
    for (int n : {2, 4}) {
        ASSERT_TRUE(cache().picture(n)) << n;
        EXPECT_EQ(cache().picture(n)->texture->width(), 1);
        EXPECT_FALSE(picture(n).enabled()) << "the prompt's own picture stays";
    }
    EXPECT_TRUE(picture(1).enabled());
    leaveMenu();
    visitMenu();
    EXPECT_EQ(server.requestsLogged("POST /promo/campaign", 1), 1u) << "not fetched again this run";
}

TEST_F(ExitAdsTest, WithoutAWorkingServerTheMenuGoesOnAndSaysWhy) {
    // The length matches the five bytes of the body, so the transfer itself succeeds and only the
    // content is useless. The visit therefore ends in "pictures shown" and not in "campaign
    // failed".
    const std::string garbage = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nnope!";
    struct Case {
        const char* what;
        std::string reply;  // a testkit::FaultPeer row
        std::string logged;
        std::string state;
    } cases[] = {
        {"no server set", "-", "Some Errors Here !No server address is set", "campaign failed"},
        {"server down", "", "Some Errors Here !", "campaign failed"},
        {"garbage answers", garbage, "No Errors Here---- ! nope!", "pictures shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The peer lives until the end of the iteration, so it is still there while the menu makes
        // its requests and is left again.
        const testkit::FaultPeer peer(c.reply);
        const std::string& address = peer.address();
        useServer(address);
        visitMenu();
        EXPECT_TRUE(log.contains(c.logged)) << c.logged;
        EXPECT_EQ(exitAds().state, c.state);
        click("ExitButton");
        EXPECT_TRUE(shown("ExitPanel")) << "the menu answers";
        leaveMenu();
        // The text expected for a server that is down is also the start of the line logged for a
        // missing address, so old entries have to go before the next case.
        log.clear();
    }
}

// settle() cannot be used here because the visit never ends. After 30 frames the first request is
// still pending, and the exit button must open its panel all the same.
TEST_F(ExitAdsTest, ASilentServerKeepsTheVisitWaitingWhileTheMenuAnswers) {
    testkit::RawPeer silent{testkit::RawPeer::Silent{}};
    useServer(silent.address());
    openMenu();
    stepFrames(30);
    EXPECT_EQ(exitAds().state, "reporting the device");
    click("ExitButton");
    stepFrames(1);
    EXPECT_TRUE(shown("ExitPanel"));
}

}  // namespace
