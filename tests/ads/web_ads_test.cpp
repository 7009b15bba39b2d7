/*
 * Tests when web banners become visible and how they handle the picture a server sends. The
 * fixture registers a further scene with the game-data objects, a canvas and a WebManager over a
 * chosen number of banners, which stay inactive until the stored isads switch is on. Visibility is
 * the object's active flag and the picture's progress is the banner's state text, so the tests
 * check the two separately.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ads/api_manager.h"
#include "game/ads/server_data_manager.h"
#include "game/ads/web_banner.h"
#include "game/ads/web_manager.h"
#include "game/data/preference_keys.h"
#include "game/scenes/web_banners.h"
#include "platform/engine/log.h"
#include "platform/engine/texture.h"
#include "platform/engine/ui_builder.h"
#include "platform/store/preference_store.h"
#include "tests/ads/online_run.h"
#include "tests/testkit/raw_peer.h"
#include "tests/testkit/server_process.h"

namespace {

using game::WebBanner;
using onlinetest::OnlineRun;
namespace keys = game::keys;

/// Scene 2: the game-data objects and `banners` web banners under their WebManager.
class WebAdsTest : public ::testing::Test {
protected:
    WebAdsTest() {
        store::install(prefs.get());
        // The installation counts as registered, so no registration post mixes with the
        // configuration and picture requests.
        prefs->setInt(keys::FirstTime.key(), 1);
    }
    ~WebAdsTest() override { store::install(nullptr); }

    void open(OnlineRun& run, int banners) {
        // The scene builder holds a reference to run, so it may be used only while that run lives;
        // index 2 keeps clear of the two scenes OnlineRun registers itself.
        run.engine.registerScene(2, "Banners", [&run, banners] {
            game::ensureOnlineServices(run.engine);
            engine::GameObject* canvas = engine::ui::canvas("Canvas");
            std::vector<engine::GameObject*> list;
            // The vertical offset falls by 110 for each banner, giving -24, then -134, so that
            // they do not cover one another.
            for (int i = 0; i < banners; ++i)
                list.push_back(game::buildWebBanner(canvas, {{1, 1}, {-24, -24.0f - 110 * i}, {200, 100}}));
            game::buildWebManager(list);
        });
        run.open(2);
        run.engine.step(1.0f / 60.0f);
    }
    static std::vector<WebBanner*> banners(OnlineRun& run) {
        // Passing true brings in inactive objects as well; without them a hidden banner could not
        // be found or counted.
        return run.engine.findObjectsOfType<WebBanner>(true);
    }
    // Not the opposite of noneShown: with one of two banners active both are false, and with no
    // banners both are true.
    static bool allShown(OnlineRun& run) {
        for (WebBanner* banner : banners(run))
            if (!banner->gameObject().activeSelf()) return false;
        return true;
    }
    static bool noneShown(OnlineRun& run) {
        for (WebBanner* banner : banners(run))
            if (banner->gameObject().activeSelf()) return false;
        return true;
    }

    engine::ScopedLogCapture log;
    std::unique_ptr<store::PreferenceStore> prefs = store::PreferenceStore::inMemory();
};

TEST_F(WebAdsTest, BannersAppearOnceAdsAreOnAndShowTheServersPicture) {
    testkit::ServerProcess server;
    OnlineRun run(server.address());
    open(run, 2);
    ASSERT_EQ(banners(run).size(), 2u);
    EXPECT_TRUE(noneShown(run)) << "hidden until the server has answered";
    ASSERT_TRUE(run.stepUntil([&] { return allShown(run); }));
    // A banner becomes active before its picture has necessarily arrived, so the picture needs a
    // wait of its own.
    ASSERT_TRUE(run.stepUntil([&] {
        for (WebBanner* banner : banners(run))
            if (banner->state != "shown") return false;
        return true;
    }));
    for (WebBanner* banner : banners(run)) {
        const engine::Image& picture = *banner->picture.get();
        ASSERT_TRUE(picture.picture);
        EXPECT_EQ(picture.picture->texture->width(), 512);
        EXPECT_TRUE(picture.enabled());
    }
    engine::ui::click(banners(run)[1]->gameObject());
    // Must stop the test when no address was opened, since back() on an empty container is
    // undefined.
    ASSERT_FALSE(run.engine.device().openedUrls().empty());
    EXPECT_EQ(run.engine.device().openedUrls().back(),
              game::ServerDataManager::Instance(run.engine)->WebURL);
    // Ads switched off later leave them shown.
    prefs->setInt(keys::isads.key(), 0);
    run.stepSeconds(1);
    EXPECT_TRUE(allShown(run));
}

TEST_F(WebAdsTest, BannersStayHiddenWhileAdsNeverComeOn) {
    testkit::ServerProcess server;
    // Edits the one server that the cases share; only the last case is both online and given its
    // address, so only that one receives the false start_ad.
    ASSERT_EQ(server.command({"games", "set", "1", "start_ad", "false"}).exitCode, 0);
    struct Case {
        const char* what;
        std::string server;
        engine::Reachability reach;
    } cases[] = {
        {"offline", server.address(), engine::Reachability::NotReachable},
        {"no server set", "", engine::Reachability::ViaLocalArea},
        {"start_ad false", server.address(), engine::Reachability::ViaLocalArea},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnlineRun run(c.server, c.reach);
        open(run, 1);
        run.stepSeconds(5);
        // Passes for every state but "requested", so the offline case, which never sends a
        // request, gets through as well.
        EXPECT_TRUE(run.stepUntil([&] { return game::APIManager::Instance(run.engine).configurationState != "requested"; }));
        run.stepSeconds(1);
        EXPECT_TRUE(noneShown(run));
        EXPECT_EQ(banners(run)[0]->state, "hidden") << "no picture fetched";
    }
}

TEST_F(WebAdsTest, AnEmptyListOrABrokenPictureDoesNoHarm) {
    // The length matches the four bytes of "nope", so the transfer itself succeeds and the failure
    // lies in reading them as a picture.
    testkit::RawPeer garbage("HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnope");
    {
        OnlineRun run(garbage.address());
        open(run, 0);
        // Opening the scene resets isads to 0, so the switch is turned on only afterwards; this
        // server's reply cannot do it.
        prefs->setInt(keys::isads.key(), 1);
        run.stepSeconds(0.1f);
        ASSERT_TRUE(game::WebManager::Instance(run.engine));
        EXPECT_TRUE(game::WebManager::Instance(run.engine)->WebBaner.empty());
    }
    OnlineRun run(garbage.address());
    open(run, 1);
    prefs->setInt(keys::isads.key(), 1);
    ASSERT_TRUE(run.stepUntil([&] { return banners(run)[0]->state == "failed"; }));
    EXPECT_TRUE(log.contains("WebBanner: the banner picture did not download: it is not a picture"));
    EXPECT_TRUE(allShown(run)) << "the strip shows with its own caption";
    EXPECT_FALSE(banners(run)[0]->picture->enabled());
}

}  // namespace
