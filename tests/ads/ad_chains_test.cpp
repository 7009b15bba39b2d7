/*
 * Tests the game's interstitial and rewarded chains, in which a wrapper without a ready ad passes
 * the request to the next one and then asks for a fresh ad. A test opens the scene while nothing
 * fills, lets chosen wrappers load, clears the log and calls the head of a chain. The log lines
 * then show the order of the walk, and the server's request count shows who asked again. Requests
 * are counted after settle(), since they finish over several frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/ads/ad_objects.h"
#include "game/ads/interstitial_chain.h"
#include "game/ads/rewarded_chain.h"
#include "game/data/preference_keys.h"
#include "game/data/run_context.h"
#include "game/scenes/ad_unit_ids.h"
#include "platform/ads/ad_overlay.h"
#include "platform/ads/ad_service.h"
#include "platform/engine/device.h"
#include "platform/engine/random.h"
#include "platform/engine/ui.h"
#include "platform/store/preference_store.h"
#include "tests/testkit/ad_server.h"
#include "tests/testkit/engine_fixture.h"
#include "tests/testkit/web_wait.h"

namespace {

using namespace game;

/// Two scenes that hold the game's identity, the ad objects and the rewarded wrappers, against a real server
/// whose networks fill nothing until a test says so; online, ads on.
class ChainTest : public testkit::AdServer, public testkit::EngineTest {
protected:
    // Sets up everything the scene builders use before a scene is loaded. The fixed seed makes
    // random choices repeat from run to run.
    ChainTest() {
        store::install(prefs.get());
        engine::random::seed(5);
        engine.device().setReachability(engine::Reachability::ViaLocalArea);
        context(engine).online = OnlineSettings::forServer(process().address());
        for (const char* network : {"admob", "audience", "unity"}) fill(network, "*", 0);
        for (const char* placement : {"video", "rewardedVideo"}) fill("unity", placement, 0);
        for (int index = 0; index < 2; ++index)
            engine.registerScene(index, "Scene" + std::to_string(index), [this, index] {
                // The identity object is created in scene 0 alone and kept across loads, so
                // opening scene 1 afterwards still finds it without making a second one.
                if (index == 0) {
                    engine::GameObject* ids = engine::GameObject::create("ServerDataManager");
                    configureAdUnits(*ids->addComponent<ServerDataManager>());
                    engine.dontDestroyOnLoad(ids);
                }
                ensureAdObjects(engine);
                addRewardedWrappers();
            });
        prefs->setInt(keys::isads, 1);
    }
    // The store was installed as a plain pointer into prefs, which is destroyed right after this
    // body, so it is taken out first.
    ~ChainTest() override { store::install(nullptr); }

    /// Opens scene 0 and lets every start request fail (nothing fills yet).
    void open() {
        // A test that wants loaded ads from the start sets the fill before calling this. The log
        // is emptied at the end, so later checks see only the lines of the test's own steps.
        engine.loadSceneNow(0);
        stepFrames(1);
        settle();
        log.takeNew();
    }
    /// Frames until no ad load or report is waiting.
    void settle() {
        ASSERT_TRUE(testkit::stepUntil(engine, [&] { return ads::adService(engine).inFlight() == 0; }));
    }
    long requests() { return counts()["requests"].get<long>(); }
    bool overlayUp() { return ads::adService(engine).overlay().showing(); }
    /// Index of the first line holding `part` at or after `from`, or -1.
    static int find(const std::vector<std::string>& lines, std::string_view part, int from = 0) {
        // A negative start counts as 0, so the -1 of a failed search can be passed on as `from`.
        // In the lines a, b, a, a search for a from 1 gives 2.
        for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i)
            if (lines[i].find(part) != std::string::npos) return i;
        return -1;
    }

    // Built before the constructor's body runs, so prefs.get() is valid there; being in memory, it
    // carries nothing from one test to the next.
    std::unique_ptr<store::PreferenceStore> prefs = store::PreferenceStore::inMemory();
};

// Two networks fill before the scene opens, so the silence checked here is due to the ads
// preference and not to a lack of ads.
TEST_F(ChainTest, WithAdsOffNothingIsShownAndNothingIsAsked) {
    fill("admob", "*", 1);
    fill("audience", "*", 1);
    open();
    prefs->setInt(keys::isads, 0);
    const long before = requests();
    callInstance(engine, &FacebookAdManagerInt::ShowInterstitial);
    callInstance(engine, &FacebookadManagervideo::ShowRewardedVideo);
    callInstance(engine, &UnityVideoAds::ShowRewardedVideo);
    EXPECT_TRUE(log.takeNew().empty());
    // Checked before any frame runs, to catch a request that was started but has not reached the
    // server; the count after settle() covers those that have.
    EXPECT_EQ(ads::adService(engine).inFlight(), 0u);
    settle();
    EXPECT_EQ(requests(), before);
    EXPECT_FALSE(overlayUp());
}

// A wrapper passes the request on first and asks for its own next ad when that call returns. The
// log therefore runs from the wrapper that showed its ad back to the head of the chain.
TEST_F(ChainTest, OnlyAdmobInt1ReadyIsShownAndTheWrappersBeforeItAskAgainDeepestFirst) {
    open();
    fill("admob", "*", 1);
    // Just this wrapper asks again after the fill is switched on; the others still hold the failed
    // loads from the start.
    callInstance(engine, &AdmobInt1::RequestInterstitial);
    settle();
    ASSERT_TRUE(AdmobInt1::Instance(engine)->interstitial->isLoaded());
    log.takeNew();
    const long before = requests();
    callInstance(engine, &FacebookAdManagerInt::ShowInterstitial);
    EXPECT_TRUE(overlayUp());
    const std::vector<std::string> lines = log.takeNew();
    const int shown = find(lines, "Admob Int Show");
    ASSERT_GE(shown, 0);
    // The search starts at the shown ad, because the line is written when AdmobInt's call to the
    // next wrapper has returned.
    const int admobIntPass = find(lines, "Admob Faild Ironsource Call", shown);
    ASSERT_GT(admobIntPass, shown);
    EXPECT_EQ(find(lines, "Admob Faild Ironsource Call", admobIntPass + 1), -1) << "only AdmobInt passed on";
    EXPECT_EQ(lines[admobIntPass - 1].rfind("ca-app-pub-6501/interstitial-", 0), 0u)
        << "AdmobInt asked after";
    EXPECT_EQ(lines[shown + 2].rfind("ca-app-pub-6501/interstitial-", 0), 0u) << "AdmobInt1 asked at once";
    EXPECT_EQ(std::count(lines.begin() + admobIntPass, lines.end(), "Request Ads"), 2)
        << "then both FB wrappers";
    EXPECT_EQ(find(lines, "Interstitial ad not ready"), -1) << "UnityIntAds is not reached";
    settle();
    // The Audience Network still fills nothing, yet its two requests are part of the 4: the server
    // counts questions, not ads given.
    EXPECT_EQ(requests() - before, 4) << "AdmobInt1, AdmobInt, FacebookAdManagerInt1, FacebookAdManagerInt";
}

// When the head itself has an ad, the chain is not walked. The single log line and the single new
// request show that no other wrapper took part.
TEST_F(ChainTest, AReadyHeadShowsItsAdClearsItsFlagAndAsksForTheNextAloneAtOnce) {
    open();
    fill("audience", "*", 1);
    callInstance(engine, &FacebookAdManagerInt::RequestInterstitiale);
    settle();
    ASSERT_TRUE(FacebookAdManagerInt::Instance(engine)->isLoaded);
    const long before = requests();
    log.takeNew();
    callInstance(engine, &FacebookAdManagerInt::ShowInterstitial);
    EXPECT_TRUE(overlayUp());
    EXPECT_FALSE(FacebookAdManagerInt::Instance(engine)->isLoaded);
    EXPECT_EQ(log.takeNew(), std::vector<std::string>{"FB ads Show"});
    settle();
    EXPECT_EQ(requests() - before, 1);
    EXPECT_TRUE(FacebookAdManagerInt::Instance(engine)->isLoaded)
        << "the next one is loaded behind the shown one";
    stepSeconds(ads::AdOverlay::kCloseDelay + 0.1f);
    engine::ui::click(*engine.find(ads::AdOverlay::kClose));
    EXPECT_TRUE(log.contains("Zelk+ Interstitial ad did close."));
    // The second ad is loaded but not shown, so it adds no impression.
    EXPECT_EQ(counts()["impressions"], 1);
}

// The wrappers are single instances that survive scene changes. A copy placed in a later scene
// must give way without touching the first one or the ad it has loaded.
TEST_F(ChainTest, ACopyInALaterSceneRemovesItselfAndTheFirstKeepsItsAd) {
    open();
    fill("admob", "*", 1);
    callInstance(engine, &AdmobInt::RequestInterstitial);
    settle();
    AdmobInt* first = AdmobInt::Instance(engine).get();
    auto ad = first->interstitial;
    // Registers scene 1 again with a builder that also creates a second AdmobInt under another
    // name.
    engine.registerScene(1, "WithCopy", [this] {
        ensureAdObjects(engine);
        engine::GameObject::create("AdmobIntCopy")->addComponent<AdmobInt>();
    });
    engine.loadSceneNow(1);
    stepFrames(1);
    EXPECT_EQ(engine.find("AdmobIntCopy"), nullptr);
    EXPECT_EQ(AdmobInt::Instance(engine).get(), first);
    EXPECT_EQ(first->interstitial, ad);
    EXPECT_TRUE(ad->isLoaded());
}

// Two calls in the same frame must not show one ad twice. The first walk uses up the ad, and the
// second finds nothing ready and runs to the end of the chain.
TEST_F(ChainTest, TwoQuickRequestsWithOneReadyAdShowItOnceAndPassTheSecondOn) {
    open();
    fill("admob", "*", 1);
    callInstance(engine, &Adxint::RequestInterstitial);
    settle();
    // Back to no fill, so that the fresh requests made during the first walk cannot supply a
    // second ad.
    fill("admob", "*", 0);
    log.takeNew();
    callInstance(engine, &FacebookAdManagerInt::ShowInterstitial);
    callInstance(engine, &FacebookAdManagerInt::ShowInterstitial);
    const std::vector<std::string> lines = log.takeNew();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Admob Int Show"), 1);
    // Searching from the shown line and from the start gives the same index only if no "not ready"
    // line came before the show. Both would also agree on -1, which the next check rules out.
    EXPECT_EQ(find(lines, "Interstitial ad not ready", find(lines, "Admob Int Show")),
              find(lines, "Interstitial ad not ready"))
        << "the second walk reached the end";
    EXPECT_GE(find(lines, "Interstitial ad not ready"), 0);
    EXPECT_TRUE(overlayUp());
}

// The rewarded chain also shows first and asks afterwards on the way back. The inner Audience
// Network wrapper writes its three lines, then the head writes the same three, and the log must
// end there.
TEST_F(ChainTest, OnlyAdxvdo1ReadyIsShownAndEveryWrapperBeforeItAsksForAFreshVideo) {
    open();
    fill("admob", "*", 1);
    callInstance(engine, &Adxvdo1::wait);
    settle();
    ASSERT_TRUE(Adxvdo1::Instance(engine)->rewardedAd->isLoaded());
    const long before = requests();
    log.takeNew();
    callInstance(engine, &FacebookadManagervideo::ShowRewardedVideo);
    EXPECT_TRUE(overlayUp());
    const std::vector<std::string> lines = log.takeNew();
    EXPECT_EQ(lines.front(), "HandleRewardedAdOpening event received") << "Adxvdo1 shows first";
    EXPECT_EQ(find(lines, "Rewarded video is not ready"), -1) << "UnityVideoAds is not reached";
    const std::vector<std::string> fbPass = {"FB Video Request", "Loading rewardedVideo ad...",
                                             "Ad not loaded. Click load to request an ad."};
    const int inner = find(lines, "FB Video Request");
    ASSERT_GE(inner, 0);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + inner, lines.begin() + inner + 3), fbPass);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + inner + 3, lines.end()), fbPass) << "then the head's";
    settle();
    EXPECT_EQ(requests() - before, 6) << "Adxvdo1, Adxvdo, AdmobVdo1, AdmobVdo and both FB wrappers";
}

// A finished video writes its reward to the log but leaves the stored coins unchanged, so paying
// is not the chain's task.
TEST_F(ChainTest, AWatchedAdmobVideoOnlyLogsItsRewardAndAClosedOneAsksAgain) {
    open();
    fill("admob", "*", 1);
    callInstance(engine, &AdmobVdo::wait);
    settle();
    const int coins = prefs->getInt(keys::Tcoins);
    callInstance(engine, &FacebookadManagervideo::ShowRewardedVideo);
    // Lets the requests made during the walk finish first, so the later difference of 1 belongs to
    // the close alone.
    settle();
    stepSeconds(15.2f);
    EXPECT_TRUE(log.contains("HandleRewardedAdRewarded event received for 10 coins"));
    const long before = requests();
    engine::ui::click(*engine.find(ads::AdOverlay::kClose));
    EXPECT_TRUE(log.contains("HandleRewardedAdClosed event received"));
    settle();
    EXPECT_EQ(requests() - before, 1) << "the close asks again";
    EXPECT_EQ(prefs->getInt(keys::Tcoins), coins) << "the chain pays nothing";
}

// A skip is a normal end and leaves the log empty, while a show that fails is logged as a warning.
TEST_F(ChainTest, UnityVideoAdsWarnsOfAFailedShowAndSaysNothingOfASkippedOne) {
    // Filled before the scene opens, so that a video can load without a further request from the
    // test.
    fill("unity", "rewardedVideo", 1);
    open();
    ads::unity::Advertisement& unityAds = ads::unity::advertisement(engine);
    ASSERT_TRUE(testkit::stepUntil(engine, [&] { return unityAds.isReady("rewardedVideo"); }));
    log.takeNew();
    callInstance(engine, &UnityVideoAds::ShowRewardedVideo);
    stepSeconds(ads::AdOverlay::kSkipDelay + 0.1f);
    engine::ui::click(*engine.find(ads::AdOverlay::kSkip));
    EXPECT_TRUE(log.takeNew().empty()) << "a skipped show";
    unityAds.show("rewardedVideo");  // the next video is still loading
    EXPECT_EQ(log.takeNew(), std::vector<std::string>{"The ad did not finish due to an error."});
}

}  // namespace
