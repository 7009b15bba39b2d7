/*
 * Drives the local achievements client inside a test engine: signing in, reporting progress, and
 * opening and closing the achievements screen. The fixture installs an in-memory preference store
 * and two achievements of its own, and puts the earlier achievement list back afterwards. Handlers
 * get their answer on a later frame, so a helper starts the call, steps one frame and returns what
 * the handler received.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/ui.h"
#include "platform/engine/ui_builder.h"
#include "platform/services/achievements_screen.h"
#include "platform/services/local_game_services.h"
#include "platform/store/preference_store.h"
#include "tests/testkit/engine_fixture.h"

namespace {

using services::LocalGameServices;

/// The engine's own client with two registered achievements and a fresh store.
class LocalServicesTest : public testkit::EngineTest {
protected:
    LocalServicesTest() {
        // Members are initialised before this body runs, so prefs already holds a store although
        // it is declared further down.
        store::install(prefs.get());
        // The registered list outlives the fixture, so it has to be saved before the next call
        // replaces it.
        saved = services::registeredAchievements();
        services::registerAchievements(
            {{"CgkIaaaaaaaaEAIQAQ", "First Drive"}, {"CgkIaaaaaaaaEAIQAg", "Parked"}});
    }
    ~LocalServicesTest() override {
        services::registerAchievements(saved);
        // Members are destroyed after this body, so the store is uninstalled while prefs still
        // owns it and no pointer to a dead store is left behind.
        store::install(nullptr);
    }

    /// Runs a call and tells what its handler got, or nothing while it has not run.
    template <class Call>
    std::optional<bool> outcome(Call call) {
        // The handler shares ownership of the slot, so it can still write its answer if it runs
        // after this function has returned.
        auto result = std::make_shared<std::optional<bool>>();
        call([result](bool ok) { *result = ok; });
        EXPECT_FALSE(result->has_value()) << "the handler runs on a later frame";
        stepFrames(1);
        // An empty result equals neither true nor false, so a handler that did not run within the
        // frame fails both kinds of expectation.
        return *result;
    }

    LocalGameServices& client() { return engine.service<LocalGameServices>(); }
    // Looks up Achievement0, Achievement1 and so on until a name is not found, so a gap in the
    // numbering would end the list early.
    std::vector<std::string> screenLines() {
        std::vector<std::string> lines;
        for (int i = 0; engine::GameObject* line = engine.find("Achievement" + std::to_string(i)); ++i)
            lines.push_back(line->getComponent<engine::Text>()->text);
        return lines;
    }

    std::unique_ptr<store::PreferenceStore> prefs = store::PreferenceStore::inMemory();
    std::vector<services::Achievement> saved;
};

TEST_F(LocalServicesTest, SignsInTheMachinesUserOnALaterFrame) {
    EXPECT_FALSE(client().authenticated());
    EXPECT_EQ(client().userName(), "");
    EXPECT_EQ(outcome([this](services::Done done) { client().authenticate(done); }), true);
    EXPECT_TRUE(client().authenticated());
    EXPECT_EQ(client().userName(), LocalGameServices::osUserName());
    EXPECT_FALSE(client().userName().empty());
}

TEST_F(LocalServicesTest, EachEngineAsksTheClientInstalledInIt) {
    EXPECT_EQ(&services::client(engine), &client()) << "the local client unless another is installed";
    engine::Engine other;
    LocalGameServices stranger(other);
    services::install(other, &stranger);
    EXPECT_EQ(&services::client(other), &stranger);
    EXPECT_EQ(&services::client(engine), &client()) << "installing in one engine leaves the others alone";
    // Passing null brings back the engine's local client. It also drops the pointer to stranger,
    // which is destroyed before other because it was declared later.
    services::install(other, nullptr);
    EXPECT_EQ(&services::client(other), &other.service<LocalGameServices>());
}

TEST_F(LocalServicesTest, TheFailSwitchKeepsThePlayerSignedOut) {
    client().setSignInFails(true);
    EXPECT_EQ(outcome([this](services::Done done) { client().authenticate(done); }), false);
    EXPECT_FALSE(client().authenticated());
    // Reporting while signed out must answer false and store nothing, so the progress read below
    // is still 0.
    EXPECT_EQ(
        outcome([this](services::Done done) { client().reportProgress("CgkIaaaaaaaaEAIQAQ", 100, done); }),
        false);
    EXPECT_EQ(client().storedProgress("CgkIaaaaaaaaEAIQAQ"), 0.0);
}

TEST_F(LocalServicesTest, KeepsReportedProgressUnderItsOwnKeys) {
    outcome([this](services::Done done) { client().authenticate(done); });
    EXPECT_EQ(
        outcome([this](services::Done done) { client().reportProgress("CgkIaaaaaaaaEAIQAg", 100, done); }),
        true);
    EXPECT_FLOAT_EQ(prefs->getFloat("services.achievement.CgkIaaaaaaaaEAIQAg"), 100.0f);
    // A lower report after a higher one is ignored: 40 after 100 leaves 100. The null handler
    // shows that a caller may do without an answer.
    client().reportProgress("CgkIaaaaaaaaEAIQAg", 40, nullptr);
    EXPECT_EQ(client().storedProgress("CgkIaaaaaaaaEAIQAg"), 100.0) << "progress never goes back";
    EXPECT_EQ(outcome([this](services::Done done) { client().reportProgress("NotOurs", 100, done); }), false);
    EXPECT_TRUE(log.contains("unknown achievement NotOurs"));
}

TEST_F(LocalServicesTest, TheScreenListsEveryAchievementAndCloses) {
    outcome([this](services::Done done) { client().authenticate(done); });
    // No frame is stepped between this report and the screen's opening, yet Parked must be listed
    // as unlocked, so progress has to be stored during the call itself.
    client().reportProgress("CgkIaaaaaaaaEAIQAg", 100, nullptr);
    client().showAchievementsUI();
    // Showing twice must leave one screen: after a single click on the close button, no object
    // with the screen's name may remain.
    client().showAchievementsUI();
    EXPECT_EQ(screenLines(), (std::vector<std::string>{"First Drive  locked", "Parked  unlocked"}));
    ASSERT_NE(client().screen(), nullptr);
    EXPECT_NE(client().screen()->getComponent<engine::Canvas>(), nullptr);
    engine::GameObject* close = engine.find(services::kCloseButtonName);
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(engine::ui::click(*close));
    stepFrames(1);
    EXPECT_EQ(engine.find(services::kScreenName), nullptr);
    EXPECT_EQ(client().screen(), nullptr);
}

TEST_F(LocalServicesTest, TheScreenShowsInTheClientsEngineWhileANewerOneLives) {
    // This engine is created after the client's own, so a client that used the newest engine would
    // put its screen in the wrong one.
    engine::Engine newer;
    client().showAchievementsUI();
    ASSERT_NE(client().screen(), nullptr);
    EXPECT_EQ(&client().screen()->engine(), &engine);
    EXPECT_NE(engine.find(services::kScreenName), nullptr);
    EXPECT_EQ(newer.find(services::kScreenName), nullptr);
}

// The screen is over the game: a tap beside its panel lands on its backdrop, not on what lies behind.
TEST_F(LocalServicesTest, TheScreenTakesTheTapsAroundItAndClosesWhenAsked) {
    engine::GameObject* behind =
        &engine::ui::button("Behind", engine::ui::canvas("Game"), {}, engine::SpriteName::Button)
             ->gameObject();
    // Stretched over the whole canvas, this button would take both corner taps if the backdrop let
    // them through. Once the screen is closed, it must be hit again.
    engine::ui::stretch(behind);
    client().showAchievementsUI();
    EXPECT_TRUE(client().achievementsUIShown());
    for (engine::Vec2 corner : {engine::Vec2{5, 5}, engine::Vec2{1275, 715}}) {
        engine::GameObject* hit = engine::ui::hitTest(corner);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), "AchievementsBackdrop");
    }
    client().closeAchievementsUI();
    // The client reports the screen as closed at once, while the object itself is looked up only
    // after another frame.
    EXPECT_FALSE(client().achievementsUIShown());
    stepFrames(1);
    EXPECT_EQ(engine.find(services::kScreenName), nullptr);
    EXPECT_EQ(engine::ui::hitTest({5, 5}), behind);
}

}  // namespace
