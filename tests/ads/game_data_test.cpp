/*
 * Tests how a server's configuration answer becomes the stored ad switches, and how an
 * installation registers itself once. A run loads the scene with the game-data objects, steps
 * frames until the client's configurationState settles, and the result is read back from the
 * preference store and the log. The store outlives the runs of a test, so a second run behaves as
 * a later launch with the same saved values. ServerProcess plays a server whose data can be
 * edited, while the peers send fixed replies, malformed ones included.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/api_manager.h"
#include "game/ads/datamanager.h"
#include "game/ads/server_data_manager.h"
#include "game/data/preference_keys.h"
#include "platform/engine/log.h"
#include "platform/store/preference_store.h"
#include "tests/ads/online_run.h"
#include "tests/testkit/raw_peer.h"
#include "tests/testkit/server_process.h"

namespace {

using game::APIManager;
using onlinetest::OnlineRun;
namespace keys = game::keys;

/// A fresh installation's store; each test's runs share it as launches of one installed game do.
class GameDataTest : public ::testing::Test {
protected:
    GameDataTest() { store::install(prefs.get()); }
    ~GameDataTest() override { store::install(nullptr); }

    int stored(const game::Pref<int>& key) const { return game::Preferences(*prefs).get(key); }
    /// Runs the start-up until the configuration request has been answered or has failed.
    static void awaitConfiguration(OnlineRun& run) {
        // Both ends of the request count as settled, so callers check for themselves which one was
        // reached. A failed ASSERT returns from this helper only: after a timeout the test is
        // marked as failed, but the caller goes on.
        APIManager& client = APIManager::Instance(run.engine);
        ASSERT_TRUE(run.stepUntil([&] {
            return client.configurationState == "answered" || client.configurationState == "failed";
        })) << client.configurationState;
    }
    /// Marks both switches, after the data manager has reset them, so a reading that stores nothing shows.
    void markSwitches() const {
        // The reading writes 0 or 1, so a 7 that is still there afterwards proves that the switch
        // was not written.
        prefs->setInt(keys::isads.key(), 7);
        prefs->setInt(keys::webads.key(), 7);
    }

    engine::ScopedLogCapture log;
    std::unique_ptr<store::PreferenceStore> prefs = store::PreferenceStore::inMemory();
};

TEST_F(GameDataTest, TheServersAnswerSetsTheSwitchesAsItsEntryForThisGameSays) {
    const std::vector<std::string> none;
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> setUp;
        // The expected values after the reading, where 7 means left alone. In the case with two
        // matching entries the first has start_ad false, so isads ends at 0 although the later
        // copy says true, and the logged count is still 2.
        int isads, webads;
        /// The entry count the reading logs; 0 when the status stops it first.
        int entries;
        std::vector<std::string> logged, notLogged;
    } cases[] = {
        {"ads on, web ads off", {{"games", "set", "1", "web_link", "false"}}, 1, 0, 1,
         {"name==>Parking Lot 3D", "Ads Chalu 1111111111111", "web_link bandh 0000000000000"}, none},
        {"status as the string \"200\"", {{"games", "status", "\"200\""}}, 7, 7, 0, none, {"name==>"}},
        {"status 503", {{"games", "status", "503"}}, 7, 7, 0, none, {"name==>"}},
        {"token as the number", {{"games", "set", "1", "token_no", "6501"}}, 1, 1, 1,
         {"name==>Parking Lot 3D", "web_link chalu 1111111111111"}, none},
        {"start_ad the string \"false\"", {{"games", "set", "1", "start_ad", "\"false\""}}, 1, 1, 1,
         {"Ads Chalu 1111111111111"}, none},
        {"start_ad false", {{"games", "set", "1", "start_ad", "false"}}, 0, 1, 1, {"Ads bandh 0000000000000"},
         none},
        {"two entries with this token: the first counts",
         {{"games", "set", "1", "start_ad", "false"}, {"games", "add", "6501", "Copy", "--start-ad", "true"}},
         0, 1, 2, {"name==>Parking Lot 3D"}, {"name==>Copy"}},
        {"an entry without a token ahead ends the reading",
         {{"games", "unset", "1", "token_no"}, {"games", "add", "6501", "Later"}}, 7, 7, 2, none, {"name==>"}},
        {"no web_link: only isads", {{"games", "unset", "1", "web_link"}}, 1, 7, 1, {"Ads Chalu 1111111111111"},
         {"web_link"}},
        {"no start_ad: nothing", {{"games", "unset", "1", "start_ad"}}, 7, 7, 1, {"name==>Parking Lot 3D"},
         {"Ads "}},
        {"no entry for this game", {{"games", "set", "1", "token_no", "\"6502\""}}, 7, 7, 1, none, {"name==>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases edit the server's data and count on finding it unedited, so each one starts a
        // server of its own.
        testkit::ServerProcess server;
        for (const auto& args : c.setUp) ASSERT_EQ(server.command(args).exitCode, 0) << args[1];
        OnlineRun run(server.address());
        run.open();
        EXPECT_EQ(stored(keys::isads), 0) << "the data manager's creation switches ads off";
        // Opening the scene resets the switches to 0, so the marks must come after it, and before
        // awaitConfiguration steps the frames in which the answer is read. The log is cleared here
        // too, so that start-up lines do not count as part of the reading.
        markSwitches();
        log.clear();
        awaitConfiguration(run);
        EXPECT_EQ(APIManager::Instance(run.engine).configurationState, "answered");
        EXPECT_EQ(stored(keys::isads), c.isads);
        EXPECT_EQ(stored(keys::webads), c.webads);
        const auto& lines = log.lines();
        // The comparison is with whole lines, so a bare "1" is not confused with the ones inside
        // the "Ads Chalu" text. With entries at 2 there must be exactly one line "2" and no line
        // "1"; with entries at 0 neither may appear.
        for (int n : {1, 2})
            EXPECT_EQ(std::count(lines.begin(), lines.end(), std::to_string(n)), n == c.entries ? 1 : 0)
                << "the entry count " << n;
        for (const std::string& line : c.logged) EXPECT_TRUE(log.contains(line)) << line;
        for (const std::string& line : c.notLogged) EXPECT_FALSE(log.contains(line)) << line;
    }
}

TEST_F(GameDataTest, CreationSwitchesEveryAdSwitchOff) {
    for (const game::Pref<int>* key : {&keys::isads, &keys::webads, &keys::admobads, &keys::ironsourceads,
                                       &keys::unityads, &keys::applovinads})
        prefs->setInt(key->key(), 1);
    // With the switches at 1 beforehand, and no network or server address to bring an answer, the
    // zeros below can only come from the creation of the objects.
    OnlineRun run("", engine::Reachability::NotReachable);
    run.open();
    for (const game::Pref<int>* key : {&keys::isads, &keys::webads, &keys::admobads, &keys::ironsourceads,
                                       &keys::unityads, &keys::applovinads})
        EXPECT_EQ(stored(*key), 0) << key->key();
    ASSERT_TRUE(game::Datamanager::Instance(run.engine));
    EXPECT_EQ(game::Datamanager::Instance(run.engine)->isads(), 0);
}

TEST_F(GameDataTest, AnOfflineStartAsksTwoSecondsAfterTheDeviceComesOnlineAndOnlyOnce) {
    testkit::ServerProcess server;
    OnlineRun run(server.address(), engine::Reachability::NotReachable);
    run.open();
    APIManager& client = APIManager::Instance(run.engine);
    // Time spent offline does not count towards the delay: after ten seconds the client is still
    // waiting for the network.
    run.stepSeconds(10);
    EXPECT_EQ(client.configurationState, "waiting for the network");
    run.engine.device().setReachability(engine::Reachability::ViaCarrier);
    run.stepSeconds(1.9f);
    EXPECT_EQ(client.configurationState, "waiting");
    // Steps are whole frames of 1/60 s: 114 frames for 1.9 s and 9 more here make 123, or 2.05 s
    // online, just past the two-second delay.
    run.stepSeconds(0.15f);
    // The request may be under way or already over by this frame, so the check is only that the
    // delay has ended.
    EXPECT_NE(client.configurationState, "waiting");
    awaitConfiguration(run);
    EXPECT_EQ(stored(keys::isads), 1);
    // Scene loads keep the client and the switches; no second request, no second reset.
    run.open(1);
    run.open(0);
    // Longer than the two-second delay, so a second request started by one of the scene loads
    // would have gone out by now.
    run.stepSeconds(3);
    EXPECT_EQ(stored(keys::isads), 1);
    EXPECT_EQ(server.requestsLogged("GET /game/appdata", 1), 1u) << server.log();
}

TEST_F(GameDataTest, AnInstallationRegistersOnceWhetherOrNotTheFirstPostArrived) {
    for (bool firstReachesTheServer : {true, false}) {
        SCOPED_TRACE(firstReachesTheServer ? "first post arrives" : "server down at the first launch");
        // The assignment destroys the store that is still installed, so the new one has to be
        // installed before anything reads a preference.
        prefs = store::PreferenceStore::inMemory();
        store::install(prefs.get());
        testkit::ServerProcess server;
        const std::string down = testkit::closedPortAddress();
        {
            // The inner block destroys the first run before the second begins, as closing the game
            // between two launches would; what the second launch knows of the first comes from the
            // store.
            OnlineRun first(firstReachesTheServer ? server.address() : down);
            first.open();
            auto* identity = game::ServerDataManager::Instance(first.engine).get();
            ASSERT_NE(identity, nullptr);
            first.engine.step(1.0f / 60.0f);
            EXPECT_EQ(stored(keys::FirstTime), 1) << "written when the upload starts";
            const std::string outcome = firstReachesTheServer ? "Token Success!" : "Token upload failed: ";
            // Waits for the outcome of the post, so the run is not torn down while the upload is
            // still in flight.
            ASSERT_TRUE(first.stepUntil([&] { return log.contains(outcome); }));
        }
        OnlineRun second(server.address());
        second.open();
        second.stepSeconds(3);
        awaitConfiguration(second);
        // FirstTime is written when the upload starts, not when it succeeds. A first post that
        // failed is therefore not repeated: with the server down at the first launch, it sees 0
        // posts even after the second.
        const size_t posts = firstReachesTheServer ? 1 : 0;
        EXPECT_EQ(server.requestsLogged("POST /game/adddetails", posts), posts);
    }
}

TEST_F(GameDataTest, TheRegistrationPostsNamePackageAndTokenInThatOrder) {
    // The peer keeps the request as it was sent, so the test can pin the order of the fields and
    // the %20 encoding, which a parsed form would hide.
    testkit::RawPeer peer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    OnlineRun run(peer.address());
    run.open();
    ASSERT_TRUE(run.stepUntil([&] { return log.contains("Token Success!"); }));
    const std::string request = peer.lastRequest();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix check.
    EXPECT_EQ(request.rfind("POST /game/adddetails HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_TRUE(request.ends_with("\r\n\r\nname=Parking%20Lot%203D&package_name=com.parkinglot.drive3d&token_no=6501"))
        << request;
}

TEST_F(GameDataTest, ABrokenServerLeavesAdsOffLogsAndTheGameGoesOn) {
    // 2 << 20 is 2,097,152 characters, enough to go over the client's limit on the size of a
    // response body.
    const std::string huge(2 << 20, 'x');
    struct Case {
        const char* what;
        // Raw bytes to send back, except in two rows: empty stands for a server that is down, and
        // "-" for no address being set.
        std::string reply;  // a testkit::FaultPeer row
        std::string logged;
    } cases[] = {
        {"down", "", "APIManager: appdata failed: "},
        {"garbage", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot json!",
         "error: APIManager: the configuration answer cannot be read"},
        {"not HTTP", "this is not HTTP at all\r\n\r\n", "APIManager: appdata failed: "},
        {"huge body",
         "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(huge.size()) + "\r\nConnection: close\r\n\r\n" +
             huge,
         "APIManager: appdata failed: Response body larger than"},
        {"HTTP error with a page", "HTTP/1.1 500 Oops\r\nContent-Length: 6\r\nConnection: close\r\n\r\n<html>",
         "error: APIManager: the configuration answer cannot be read"},
        {"no server set", "-", "APIManager: appdata failed: No server address is set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const testkit::FaultPeer peer(c.reply);
        const std::string& address = peer.address();
        // Marks the installation as registered, so no registration post is sent and the peer deals
        // with the configuration request alone.
        prefs->setInt(keys::FirstTime.key(), 1);
        OnlineRun run(address);
        run.open();
        log.clear();
        // Accepts an answered as well as a failed request; the logged message is what tells a
        // broken transfer from a body that cannot be read.
        awaitConfiguration(run);
        EXPECT_TRUE(log.contains(c.logged)) << c.logged;
        EXPECT_EQ(stored(keys::isads), 0);
        // Another second of frames shows that the game keeps running after the failure.
        run.stepSeconds(1);
        EXPECT_EQ(prefs->getInt(keys::Tcoins.key()), 0) << "nothing else was touched";
    }
}

TEST_F(GameDataTest, AnHttpErrorWhoseBodyIsAnAnswerIsReadAsOne) {
    // The status that decides is the 200 in this body, not the 503 of the HTTP status line. In the
    // earlier table it is the other way round: there a 503 in the body stops the reading.
    const std::string body =
        R"({"status":200,"data":[{"token_no":"6501","name":"Parking Lot 3D","start_ad":true,"web_link":false}]})";
    testkit::RawPeer peer("HTTP/1.1 503 Busy\r\nContent-Length: " + std::to_string(body.size()) +
                          "\r\nConnection: close\r\n\r\n" + body);
    prefs->setInt(keys::FirstTime.key(), 1);
    OnlineRun run(peer.address());
    run.open();
    awaitConfiguration(run);
    EXPECT_EQ(APIManager::Instance(run.engine).configurationState, "answered");
    EXPECT_EQ(stored(keys::isads), 1);
    EXPECT_EQ(stored(keys::webads), 0);
}

TEST_F(GameDataTest, ASilentServerLeavesTheRequestPendingWhileFramesGoOn) {
    testkit::RawPeer silent{testkit::RawPeer::Silent{}};
    prefs->setInt(keys::FirstTime.key(), 1);
    OnlineRun run(silent.address());
    run.open();
    // Past the two-second delay, so the request has been sent; the peer never replies, and the 30
    // frames below must still return without the state moving on.
    run.stepSeconds(2.5f);
    APIManager& client = APIManager::Instance(run.engine);
    EXPECT_EQ(client.configurationState, "requested");
    for (int i = 0; i < 30; ++i) run.engine.step(1.0f / 60.0f);
    EXPECT_EQ(client.configurationState, "requested");
    EXPECT_EQ(stored(keys::isads), 0);
}

}  // namespace
