/*
 * Checks scene loading and object lookup: what a load destroys, what persists, when a requested
 * load takes effect and which objects a search can see. SetUp registers two scenes whose builders
 * run on load, each creating one object named after its index and one Keeper. Immediate loads set
 * a starting state, and stepped frames then let queued loads and deferred destruction happen.
 */
#include <gtest/gtest.h>

#include "tests/testkit/engine_fixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;

/// Survives scene loads; a later copy removes itself at once.
class Keeper : public Component {
public:
    // Static, so it is shared by the tests in this process; SetUp clears it so that no test begins
    // with a recorded keeper.
    static inline Ref<Keeper> Instance;
    void awake() override {
        // Returning early leaves Instance on the first keeper and keeps the copy from being marked
        // persistent.
        if (Instance && Instance.get() != this) {
            engine::Engine::current().destroy(&gameObject());
            return;
        }
        Instance = this;
        engine::Engine::current().dontDestroyOnLoad(&gameObject());
    }
};

class SceneTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        Keeper::Instance.reset();
        for (int index : {0, 1}) {
            // The index is captured by value because the builder runs at load time, after the loop
            // variable is gone. Both scenes create a keeper, so loading 1 after 0 yields a copy.
            engine.registerScene(index, "scene" + std::to_string(index), [index] {
                GameObject::create("content" + std::to_string(index));
                GameObject::create("keeper")->addComponent<Keeper>();
            });
        }
    }
};

TEST_F(SceneTest, ReferencesToSceneObjectsReadEmptyAfterALoad) {
    engine.loadSceneNow(0);
    Ref<GameObject> content(engine.find("content0"));
    ASSERT_TRUE(content);
    engine.loadSceneNow(1);
    EXPECT_FALSE(content);
    EXPECT_EQ(engine.find("content0"), nullptr);
    EXPECT_NE(engine.find("content1"), nullptr);
    EXPECT_EQ(engine.activeScene(), 1);
}

TEST_F(SceneTest, PersistentObjectSurvivesAndItsLaterCopyRemovesItself) {
    engine.loadSceneNow(0);
    Keeper* first = Keeper::Instance.get();
    engine.loadSceneNow(1);
    // Destruction is deferred to the end of the frame, so the copy can still be counted until a
    // frame has passed.
    stepFrames(1);
    EXPECT_EQ(Keeper::Instance.get(), first);
    EXPECT_EQ(engine.findObjectsOfType<Keeper>(true).size(), 1u);
}

TEST_F(SceneTest, LoadSwitchesAtTheNextFrameAndAsyncLoadWaitsOneMoreFrame) {
    engine.loadSceneNow(0);
    engine.loadScene(1);
    EXPECT_EQ(engine.activeScene(), 0);
    stepFrames(1);
    EXPECT_EQ(engine.activeScene(), 1);

    auto load = engine.loadSceneAsync(0);
    stepFrames(1);
    EXPECT_EQ(engine.activeScene(), 1);
    EXPECT_FALSE(load->isDone);
    stepFrames(1);
    EXPECT_EQ(engine.activeScene(), 0);
    EXPECT_TRUE(load->isDone);
}

TEST_F(SceneTest, MissingBuildIndexLogsAndKeepsTheCurrentScene) {
    engine.loadSceneNow(0);
    engine.loadScene(9);
    engine.loadSceneAsync(9);
    // Two frames cover the longer, asynchronous delay, so either request would have switched
    // scenes by now.
    stepFrames(2);
    EXPECT_EQ(engine.activeScene(), 0);
    EXPECT_TRUE(log.contains("Scene 9 is not in the build; staying in scene 0"));
}

TEST_F(SceneTest, FirstSceneIsTheLowestRegisteredIndex) {
    EXPECT_EQ(engine.firstScene(), 0);
    engine::Engine other;
    EXPECT_EQ(other.firstScene(), std::nullopt);
    // The higher index is registered first, so an answer based on registration order would give 7
    // instead of 3.
    other.registerScene(7, "seven", [] {});
    other.registerScene(3, "three", [] {});
    EXPECT_EQ(other.firstScene(), 3);
}

TEST_F(SceneTest, LookupByNamePathTagAndType) {
    GameObject* root = GameObject::create("root");
    GameObject* child = GameObject::create("child", root);
    GameObject* leaf = GameObject::create("leaf", child);
    leaf->setTag("Player");
    EXPECT_EQ(engine.find("root/child/leaf"), leaf);
    EXPECT_EQ(engine.find("leaf"), leaf);
    EXPECT_EQ(engine.findWithTag("Player"), leaf);
    // Only the parent is switched off, yet the leaf vanishes from both ordinary searches: activity
    // is judged through the ancestors.
    child->setActive(false);
    EXPECT_EQ(engine.find("leaf"), nullptr);
    EXPECT_EQ(engine.findWithTag("Player"), nullptr);
    EXPECT_EQ(engine.findIncludingInactive("root/child/leaf"), leaf);
}

TEST_F(SceneTest, WeakReferenceToADestroyedComponentReadsEmpty) {
    GameObject* object = GameObject::create("o");
    Ref<Keeper> ref(object->addComponent<Keeper>());
    engine.destroy(ref.get());
    EXPECT_TRUE(ref);  // still there until the end of the frame
    stepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_NE(engine.find("o"), nullptr);
}

}  // namespace
