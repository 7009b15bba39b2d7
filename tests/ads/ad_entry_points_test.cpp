/*
 * Checks how the ad objects come into being, outlive scene loads and answer requests to show an
 * ad. The fixture registers two scenes that both build the ad objects, so loading one after the
 * other shows which objects are kept and which are made anew. The gate tests take the captured log
 * as the trace of a request, so they drain it before the call they measure.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/ads/ad_mob_manager.h"
#include "game/ads/ad_objects.h"
#include "game/ads/chart_ads.h"
#include "game/ads/interstitial_chain.h"
#include "game/ads/rewarded_chain.h"
#include "game/data/preference_keys.h"
#include "platform/engine/device.h"
#include "platform/store/preference_store.h"
#include "tests/testkit/engine_fixture.h"

namespace {

using namespace game;

/// Two scenes that both ask for the ad objects, a fresh store, online.
class AdEntryTest : public testkit::EngineTest {
protected:
    AdEntryTest() {
        store::install(prefs.get());
        engine.device().setReachability(engine::Reachability::ViaCarrier);
        for (int index = 0; index < 2; ++index)
            engine.registerScene(index, "Scene" + std::to_string(index), [this] {
                engine::GameObject::create("Ground");
                ensureAdObjects(engine);
                addRewardedWrappers();
            });
    }
    // The body runs before the members are destroyed, so the installed raw pointer is withdrawn
    // while prefs still owns a live store.
    ~AdEntryTest() override { store::install(nullptr); }

    // Counts root objects only, adding each name comparison as 0 or 1; an object parented under
    // another is not seen.
    size_t objectsNamed(std::string_view name) const {
        size_t count = 0;
        for (engine::GameObject* root : engine.roots()) count += root->name() == name;
        return count;
    }

    std::unique_ptr<store::PreferenceStore> prefs = store::PreferenceStore::inMemory();
};

TEST_F(AdEntryTest, TheAdObjectsAreMadeOnceAndSurviveSceneLoads) {
    engine.loadSceneNow(0);
    ensureAdObjects(engine);
    chart_Ads* first = chart_Ads::Instance(engine).get();
    ASSERT_NE(first, nullptr);
    engine.loadSceneNow(1);
    // A frame lets requested destructions finish, so that the root objects counted below are the
    // ones that stay.
    stepFrames(1);
    EXPECT_EQ(chart_Ads::Instance(engine).get(), first);
    for (std::string_view name :
         {FacebookAdManagerInt::typeName, FacebookAdManagerInt1::typeName, AdmobInt::typeName,
          AdmobInt1::typeName, Adxint::typeName, Adxint1::typeName, UnityIntAds::typeName,
          adMobManager::typeName, chart_Ads::typeName, UnityVideoAds::typeName})
        EXPECT_EQ(objectsNamed(name), 1u) << name;
    // The rewarded chain's network wrappers belong to their scene: the new scene has its own.
    EXPECT_EQ(objectsNamed(FacebookadManagervideo::typeName), 1u);
    // A count of 1 holds for both kinds of object, so the scene handle tells them apart: this
    // wrapper sits in the loaded scene, chart_Ads in the persistent one.
    EXPECT_NE(FacebookadManagervideo::instance(engine)->gameObject().sceneHandle(), engine::kPersistentScene);
    EXPECT_EQ(first->gameObject().sceneHandle(), engine::kPersistentScene);
}

TEST_F(AdEntryTest, ALaterCopyRemovesItselfAtOnce) {
    engine.loadSceneNow(0);
    adMobManager* kept = adMobManager::Instance(engine).get();
    engine::GameObject* copy = engine::GameObject::create("SecondAdMob");
    // Adding the component is enough to set off the duplicate check: the destruction is already
    // requested when addComponent returns, and the object is gone after the next frame.
    copy->addComponent<adMobManager>();
    EXPECT_TRUE(copy->destroyRequested());
    stepFrames(1);
    EXPECT_EQ(adMobManager::Instance(engine).get(), kept);
    EXPECT_EQ(objectsNamed("SecondAdMob"), 0u);
}

// One way to ask for an ad, with the log line expected once the request is let through.
struct GateCase {
    const char* name;
    std::function<void(engine::Engine&)> show;
    const char* line;
};

class ShowGateTest : public AdEntryTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ShowGateTest, ShowsAndAsksNothingUnlessOnlineWithAdsOn) {
    engine.loadSceneNow(0);
    stepFrames(1);
    // Drops what loading and the first frame logged, so a line found later comes from the show
    // call.
    log.takeNew();
    GetParam().show(engine);
    EXPECT_TRUE(log.takeNew().empty()) << "isads is 0";
    // The conditions are tried one at a time: online with isads unset, then isads 1 but offline,
    // then both met.
    prefs->setInt(keys::isads, 1);
    engine.device().setReachability(engine::Reachability::NotReachable);
    GetParam().show(engine);
    EXPECT_TRUE(log.takeNew().empty()) << "offline";
    engine.device().setReachability(engine::Reachability::ViaLocalArea);
    GetParam().show(engine);
    EXPECT_TRUE(log.contains(GetParam().line));
}

// With no ad server every wrapper is empty, so each request walks to the end of its chain.
INSTANTIATE_TEST_SUITE_P(
    EntryPoints, ShowGateTest,
    ::testing::Values(
        GateCase{"Interstitial",
                 [](engine::Engine& e) { callInstance(e, &FacebookAdManagerInt::ShowInterstitial); },
                 "Interstitial ad not ready at the moment! Please try again later!"},
        GateCase{"RewardedVideo",
                 [](engine::Engine& e) { callInstance(e, &FacebookadManagervideo::ShowRewardedVideo); },
                 "Rewarded video is not ready at the moment! Please try again later!"},
        GateCase{"UnityVideo", [](engine::Engine& e) { callInstance(e, &UnityVideoAds::ShowRewardedVideo); },
                 "Rewarded video is not ready at the moment! Please try again later!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdEntryTest, ChartboostOnlyLogsAndNoAdsSilencesIt) {
    engine.loadSceneNow(0);
    log.takeNew();
    // Nothing in this test turns isads on, yet the line appears; NoAds is the switch that stops
    // it.
    callInstance(engine, &chart_Ads::ShowAds);
    EXPECT_EQ(log.takeNew(), std::vector<std::string>{"chartboost"});
    prefs->setInt(keys::NoAds, 1);
    callInstance(engine, &chart_Ads::ShowAds);
    EXPECT_TRUE(log.takeNew().empty());
}

}  // namespace
