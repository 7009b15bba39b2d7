/*
 * Drives the AdMob, Audience Network and Unity clients through load, show and close against a real
 * test server. Loads and reports finish only as the engine is stepped, so the tests wait on a
 * condition, show the ad, move time past the overlay's delays and click its buttons by object
 * name. Callbacks append to a list of events, which checks their order as well as their presence.
 * Server counts are read once nothing is in flight, since a report may still be on its way when
 * the overlay closes.
 */
#include <gtest/gtest.h>

#include "platform/ads/ad_overlay.h"
#include "platform/ads/ad_service.h"
#include "platform/ads/admob.h"
#include "platform/ads/audience_network.h"
#include "platform/ads/unity_ads.h"
#include "platform/engine/audio.h"
#include "platform/engine/device.h"
#include "platform/engine/input.h"
#include "platform/engine/ui.h"
#include "tests/testkit/ad_server.h"
#include "tests/testkit/engine_fixture.h"
#include "tests/testkit/web_wait.h"

namespace {

using namespace ads;

/// A fresh engine online, its ad clients talking to a real server whose units all fill.
class AdClientTest : public testkit::AdServer, public testkit::EngineTest {
protected:
    // A load made while the device is unreachable fails as offline, so the network is switched on
    // before a test starts.
    AdClientTest() {
        serve(engine);
        engine.device().setReachability(engine::Reachability::ViaLocalArea);
    }

    // Steps the engine until the condition holds, because the server's answers take a varying
    // number of frames.
    bool waitFor(const std::function<bool()>& done) { return testkit::stepUntil(engine, done); }
    engine::GameObject* shown(std::string_view name) { return engine.find(name); }
    // A failed ASSERT leaves only this helper: the test is marked as failed, but the caller's next
    // lines still run.
    void click(std::string_view name) {
        engine::GameObject* object = engine.find(name);
        ASSERT_NE(object, nullptr) << name << " is not on the screen";
        engine::ui::click(*object);
    }
    void stepUnscaled(float seconds) { stepSeconds(seconds); }
    AdOverlay& overlay() { return adService(engine).overlay(); }
    /// An Audience Network video loaded from the server, its close, end and success written into `events`.
    std::shared_ptr<audience::RewardedVideoAd> loadedVideo(engine::GameObject* owner = nullptr) {
        // The caller must keep the returned pointer, because an ad that is dropped sends no more
        // callbacks. The callbacks write into the fixture's own list.
        auto ad = audience::RewardedVideoAd::create(engine, "fb-video");
        // Ties the ad to the owner object; when that object is destroyed, the end of the video is
        // reported without a close.
        if (owner) ad->registerForAdActivity(*owner);
        ad->rewardedVideoAdDidClose = [this] { events.push_back("close"); };
        ad->rewardedVideoAdActivityDestroyed = [this] { events.push_back("destroyed"); };
        ad->rewardedVideoAdDidSucceed = [this] { events.push_back("validated"); };
        ad->loadAd();
        // EXPECT rather than ASSERT, since googletest's ASSERT macros return without a value and
        // this function has to return the ad.
        EXPECT_TRUE(waitFor([&] { return ad->isValid(); }));
        return ad;
    }

    // Another name for the fixture's own server base, so that calls to the server read as such in
    // the tests.
    testkit::AdServer& server = *this;
    std::vector<std::string> events;
};

// Follows one ad from load to close. The loaded state is used up by show(), and the close button
// appears only after the delay, so the test looks for it both before and after.
TEST_F(AdClientTest, AnInterstitialLoadsShowsAboveEverythingAndClosesAfterItsDelay) {
    auto ad = admob::InterstitialAd::create(engine, "ca-unit-1");
    ad->onAdLoaded = [&] { events.push_back("loaded"); };
    ad->onAdOpening = [&] { events.push_back("opening"); };
    ad->onAdClosed = [&] { events.push_back("closed"); };
    ad->loadAd({});
    EXPECT_TRUE(events.empty()) << "a load never answers inside the call";
    ASSERT_TRUE(waitFor([&] { return ad->isLoaded(); }));
    ad->show();
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening"}));
    ASSERT_NE(shown(AdOverlay::kCreative), nullptr);
    EXPECT_NE(engine.find(AdOverlay::kCreative)->getComponent<engine::Image>()->picture, nullptr);
    EXPECT_EQ(shown(AdOverlay::kClose), nullptr) << "no close button at first";
    EXPECT_EQ(shown(AdOverlay::kCountdown), nullptr);
    // The point lies in a corner away from the buttons, so it shows that the backdrop catches
    // presses meant for the game below.
    EXPECT_EQ(engine::ui::hitTest({10, 10}), engine.find("AdBackdrop")) << "the overlay takes every press";
    stepUnscaled(AdOverlay::kCloseDelay + 0.1f);
    click(AdOverlay::kClose);
    EXPECT_EQ(events.back(), "closed");
    EXPECT_EQ(shown(AdOverlay::kRoot), nullptr);
    // The impression is reported in the background, so the count is read only when no call is
    // waiting.
    ASSERT_TRUE(waitFor([&] { return adService(engine).inFlight() == 0; }));
    EXPECT_EQ(server.counts()["impressions"], 1);
}

// An ad holds the game by a separate means than the time scale or the audio pause flag. Both can
// therefore be set by the game while the ad is up, and neither is overwritten when it closes.
TEST_F(AdClientTest, WhileAnAdShowsTheGameClockSoundAndInputStandStillButTheTimeScaleIsLeftAlone) {
    auto ad = admob::InterstitialAd::create(engine, "ca-unit-1");
    ad->loadAd({});
    ASSERT_TRUE(waitFor([&] { return ad->isLoaded(); }));
    // Sound starts unpaused, so the silence checked below comes from the ad and not from the pause
    // flag.
    engine.audio().setPaused(false);
    engine.input().pressKey(engine::Key::Up);
    ad->show();
    engine.clock().timeScale = 1.0f;  // the resume button sets it right after asking for an ad
    const double before = engine.clock().time;
    // The 3 seconds also have to outlast the close delay, because the click below needs the
    // button.
    stepUnscaled(3.0f);
    EXPECT_EQ(engine.clock().time, before);
    EXPECT_EQ(engine.clock().timeScale, 1.0f);
    EXPECT_TRUE(engine.audio().silent());
    EXPECT_FALSE(engine.audio().paused());
    EXPECT_FALSE(engine.input().getKey(engine::Key::Up));
    click(AdOverlay::kClose);
    // The clock needs one frame after the close before its time can move on.
    stepFrames(1);
    EXPECT_GT(engine.clock().time, before);
    EXPECT_FALSE(engine.audio().silent());
    // The key was pressed before the ad and never released, so its state is hidden during the ad
    // and not lost.
    EXPECT_TRUE(engine.input().getKey(engine::Key::Up));
}

TEST_F(AdClientTest, NothingIsShownThatWasNotLoaded) {
    // A fill of 0 for the wildcard unit makes the server answer that it has no ad.
    server.fill("admob", "*", 0);
    auto ad = admob::InterstitialAd::create(engine, "ca-unit-2");
    std::string failure;
    ad->onAdFailedToLoad = [&](const std::string& error) { failure = error; };
    ad->loadAd({});
    ASSERT_TRUE(waitFor([&] { return !failure.empty(); }));
    EXPECT_EQ(failure, "no fill");
    EXPECT_TRUE(log.contains("Ad load failed: admob ca-unit-2: no fill"));
    // Showing after a failed load leaves the screen alone and writes a log line instead of raising
    // an error.
    ad->show();
    EXPECT_EQ(shown(AdOverlay::kRoot), nullptr);
    EXPECT_TRUE(log.contains("not shown: no ad is loaded"));
}

// Each case breaks one thing between client and server and expects its own error text through
// onAdFailedToLoad.
TEST_F(AdClientTest, ALoadFailsClearlyWithoutAServerOfflineOrOnAServiceError) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* error;
    };
    const Case cases[] = {
        {"no server", [&] { adService(engine).setServerAddress(""); }, "no ad server is set"},
        {"offline", [&] { engine.device().setReachability(engine::Reachability::NotReachable); }, "offline"},
        {"service error",
         [&] {
             server.ads({"set", "admob", "*", "--error", "503"});
         },
         "ad service answered 503"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Address and network are restored before each case, as the previous one may have broken
        // them: the offline case needs the address that the first case cleared. The server's 503
        // setting is not undone, so that case has to stay last.
        adService(engine).setServerAddress(server.process().address());
        engine.device().setReachability(engine::Reachability::ViaLocalArea);
        c.arrange();
        auto ad = admob::InterstitialAd::create(engine, "ca-unit-3");
        std::string failure;
        ad->onAdFailedToLoad = [&](const std::string& error) { failure = error; };
        ad->loadAd({});
        ASSERT_TRUE(waitFor([&] { return !failure.empty(); }));
        // Looks for the text anywhere in the message, so extra wording around it does not fail the
        // case.
        EXPECT_NE(failure.find(c.error), std::string::npos) << failure;
    }
}

// The first round watches to the end and the second skips. The reward arrives when the video ends,
// before the ad is closed, and a skipped video reports only the close.
TEST_F(AdClientTest, ARewardedVideoCountsDownPaysAtItsEndAndNotWhenSkipped) {
    for (bool watch : {true, false}) {
        SCOPED_TRACE(watch ? "watched" : "skipped");
        events.clear();
        auto ad = admob::RewardedAd::create(engine, "ca-video-1");
        ad->onUserEarnedReward = [&](const admob::Reward& r) { events.push_back("reward " + r.type); };
        ad->onAdClosed = [&] { events.push_back("closed"); };
        ad->loadAd({});
        ASSERT_TRUE(waitFor([&] { return ad->isLoaded(); }));
        ad->show();
        EXPECT_EQ(engine.find(AdOverlay::kCountdown)->getComponent<engine::Text>()->text, "Reward in 15 s");
        EXPECT_EQ(shown(AdOverlay::kSkip), nullptr);
        // Just past the skip delay the countdown has gone from 15 s to 10 s, so the 10 seconds
        // stepped later bring the watched video to its end.
        stepUnscaled(AdOverlay::kSkipDelay + 0.1f);
        EXPECT_EQ(engine.find(AdOverlay::kCountdown)->getComponent<engine::Text>()->text, "Reward in 10 s");
        ASSERT_NE(shown(AdOverlay::kSkip), nullptr);
        EXPECT_EQ(shown(AdOverlay::kClose), nullptr) << "a video closes only at its end";
        if (!watch) {
            click(AdOverlay::kSkip);
            EXPECT_EQ(events, std::vector<std::string>{"closed"});
            continue;
        }
        stepUnscaled(10.0f);
        EXPECT_EQ(events, std::vector<std::string>{"reward coins"});
        EXPECT_EQ(engine.find(AdOverlay::kCountdown)->getComponent<engine::Text>()->text,
                  AdOverlay::kRewardEarned);
        click(AdOverlay::kClose);
        EXPECT_EQ(events, (std::vector<std::string>{"reward coins", "closed"}));
    }
    ASSERT_TRUE(waitFor([&] { return adService(engine).inFlight() == 0; }));
    // Both rounds were shown, giving 2 impressions, but only the watched one ran to its end,
    // giving 1 completion.
    EXPECT_EQ(server.counts()["completions"], 1);
    EXPECT_EQ(server.counts()["impressions"], 2);
}

TEST_F(AdClientTest, ATapOpensTheLinkAndIsCounted) {
    auto ad = audience::InterstitialAd::create(engine, "fb-placement");
    ad->loadAd();
    ASSERT_TRUE(waitFor([&] { return ad->ready(); }));
    ASSERT_TRUE(ad->show());
    click(AdOverlay::kCreative);
    ASSERT_EQ(engine.device().openedUrls().size(), 1u);
    // rfind with position 0 can match only at the start, so this checks that the link begins with
    // the store scheme.
    EXPECT_EQ(engine.device().openedUrls()[0].rfind("market://details?id=", 0), 0u);
    EXPECT_NE(shown(AdOverlay::kRoot), nullptr) << "the ad stays up after a tap";
    ASSERT_TRUE(waitFor([&] { return adService(engine).inFlight() == 0; }));
    EXPECT_EQ(server.counts()["clicks"], 1);
}

// The video outlives its owner on screen. Its end is then reported through the destroyed callback
// alone, while a video without an owner reports close and then destroyed.
TEST_F(AdClientTest, AnAudienceVideoWhoseOwnerGoesAwayPlaysOnAndEndsWithoutAClose) {
    engine::GameObject* owner = engine::GameObject::create("Owner");
    auto ad = loadedVideo(owner);
    ASSERT_TRUE(ad->show());
    EXPECT_FALSE(ad->isValid());
    engine.destroy(owner);
    stepUnscaled(AdOverlay::kSkipDelay + 0.1f);
    ASSERT_NE(shown(AdOverlay::kRoot), nullptr) << "the player still sees the video";
    click(AdOverlay::kSkip);
    EXPECT_EQ(events, std::vector<std::string>{"destroyed"});
    // The engine must be released here too, or the game would stay frozen after an ad that
    // reported no close.
    EXPECT_FALSE(engine.held());
}

TEST_F(AdClientTest, AnAudienceVideoWatchedToTheEndIsValidatedByTheServer) {
    auto ad = loadedVideo();
    ASSERT_TRUE(ad->show());
    // 15.1 seconds just passes the end of the 15 second video.
    stepUnscaled(15.1f);
    // The validation is an answer from the server, so it needs further frames; waiting before the
    // click fixes its place ahead of the close.
    ASSERT_TRUE(waitFor([&] { return !events.empty(); }));
    click(AdOverlay::kClose);
    EXPECT_EQ(events, (std::vector<std::string>{"validated", "close", "destroyed"}));
}

// The inner block drops the last pointer while the load is still under way. The callback must then
// stay silent, and the load must not be left counted as in flight.
TEST_F(AdClientTest, ADroppedAdIsNeverHeardFromAgain) {
    bool heard = false;
    {
        auto ad = admob::InterstitialAd::create(engine, "ca-unit-4");
        ad->onAdLoaded = [&] { heard = true; };
        ad->loadAd({});
    }
    stepFrames(30);
    EXPECT_FALSE(heard);
    EXPECT_EQ(adService(engine).inFlight(), 0u);
}

// Writes each Unity callback as one line of text. The result is written as its number, so a
// finished show reads "finish rewardedVideo 2".
struct UnityListener : unity::Listener {
    std::vector<std::string> heard;
    void onUnityAdsReady(const std::string& p) override { heard.push_back("ready " + p); }
    void onUnityAdsDidStart(const std::string& p) override { heard.push_back("start " + p); }
    void onUnityAdsDidFinish(const std::string& p, unity::ShowResult r) override {
        heard.push_back("finish " + p + " " + std::to_string(static_cast<int>(r)));
    }
    void onUnityAdsDidError(const std::string&) override { heard.push_back("error"); }
};

// Asking isReady is what starts a load, so the first question after initialize answers false and
// later ones turn true. Three shows follow: one finished, one failed because nothing is loaded
// yet, and one skipped, each adding one result.
TEST_F(AdClientTest, UnityPlacementsLoadWhenAskedAboutAndReportEachShowOnce) {
    unity::Advertisement& client = unity::advertisement(engine);
    UnityListener listener;
    client.addListener(&listener);
    EXPECT_FALSE(client.isReady("rewardedVideo")) << "not initialised";
    client.initialize("1234567", true);
    EXPECT_FALSE(client.isReady("rewardedVideo"));
    ASSERT_TRUE(waitFor([&] { return client.isReady("rewardedVideo"); }));
    std::vector<unity::ShowResult> results;
    client.show("rewardedVideo", [&](unity::ShowResult r) { results.push_back(r); });
    ASSERT_NE(shown(AdOverlay::kCountdown), nullptr) << "the server types the placement as a video";
    stepUnscaled(15.1f);
    click(AdOverlay::kClose);
    EXPECT_EQ(results, std::vector<unity::ShowResult>{unity::ShowResult::Finished});
    client.show("rewardedVideo", [&](unity::ShowResult r) { results.push_back(r); });
    // The failure is already in the list when show() returns, so no frames are stepped first.
    EXPECT_EQ(results.back(), unity::ShowResult::Failed) << "the next ad is still loading";
    ASSERT_TRUE(waitFor([&] { return client.isReady("rewardedVideo"); }));
    client.show("rewardedVideo", [&](unity::ShowResult r) { results.push_back(r); });
    stepUnscaled(AdOverlay::kSkipDelay + 0.1f);
    click(AdOverlay::kSkip);
    EXPECT_EQ(results, (std::vector<unity::ShowResult>{unity::ShowResult::Finished, unity::ShowResult::Failed,
                                                       unity::ShowResult::Skipped}));
    EXPECT_EQ(listener.heard[0], "ready rewardedVideo");
    EXPECT_EQ(listener.heard[1], "start rewardedVideo");
    EXPECT_EQ(listener.heard[2], "finish rewardedVideo 2");
    // The client was given a pointer to a local object, so it is taken off before that object goes
    // out of scope.
    client.removeListener(&listener);
}

// The game may ask isReady in each frame. After a "no fill" answer the client must hold back: 60
// further questions in 60 frames still leave the server with a single request.
TEST_F(AdClientTest, AnEmptyUnityPlacementIsNotAskedForAgainAtOnce) {
    server.fill("unity", "video", 0);
    unity::Advertisement& client = unity::advertisement(engine);
    client.initialize("1234567", false);
    // The answer is ignored; the call is made only to start the load.
    client.isReady("video");
    ASSERT_TRUE(waitFor([&] { return log.contains("placement video has no ad: no fill"); }));
    for (int i = 0; i < 60; ++i) {
        EXPECT_FALSE(client.isReady("video"));
        stepFrames(1);
    }
    EXPECT_EQ(server.counts()["requests"], 1);
}

// An ad keeps to the engine it was created with, even when a second engine exists at the time of
// the load. The second has no ad service, so a load sent through it would not reach the server.
TEST_F(AdClientTest, AdsLoadThroughTheEngineTheyWereMadeInWhileANewerOneRuns) {
    auto ad = admob::InterstitialAd::create(engine, "ca-unit-1");
    unity::Advertisement& client = unity::advertisement(engine);
    client.initialize("1234567", false);
    engine::Engine newer;  // offline, and without an ad server
    ad->loadAd({});
    ASSERT_TRUE(waitFor([&] { return ad->isLoaded() && client.isReady("video"); }));
    EXPECT_EQ(newer.findService<AdService>(), nullptr);
    // One request for the AdMob unit and one for the Unity placement, although isReady may be
    // asked in many frames.
    EXPECT_EQ(server.counts()["requests"], 2);
    ad->show();
    EXPECT_NE(engine.find(AdOverlay::kCreative), nullptr) << "and shows in it";
    EXPECT_EQ(newer.find(AdOverlay::kRoot), nullptr);
}

// Of the three calls, the malformed id is refused with a log line and the repeated one is not
// stored twice, which leaves one entry.
TEST_F(AdClientTest, TestDevicesMustHaveTheNetworksShape) {
    audience::addTestDevice(engine, "3f2b1c4d-5e6f-4a7b-8c9d-0e1f2a3b4c5d");
    audience::addTestDevice(engine, "not-a-device");
    audience::addTestDevice(engine, "3f2b1c4d-5e6f-4a7b-8c9d-0e1f2a3b4c5d");
    EXPECT_EQ(adService(engine).testDevices(),
              std::vector<std::string>{"3f2b1c4d-5e6f-4a7b-8c9d-0e1f2a3b4c5d"});
    EXPECT_TRUE(log.contains("\"not-a-device\" is not an 8-4-4-4-12 identifier"));
}

}  // namespace
