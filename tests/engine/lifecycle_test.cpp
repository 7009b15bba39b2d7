#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/testkit/engine_fixture.h"

namespace {

using engine::Component;
using engine::GameObject;

std::vector<std::string> calls;

/// Records each step it receives as "<name>.<step>".
class Recorder : public Component {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}
    void awake() override { calls.push_back(name_ + ".awake"); }
    void onEnable() override { calls.push_back(name_ + ".enable"); }
    void onDisable() override { calls.push_back(name_ + ".disable"); }
    void start() override { calls.push_back(name_ + ".start"); }
    void update() override { calls.push_back(name_ + ".update"); }
    void lateUpdate() override { calls.push_back(name_ + ".late"); }
    void onDestroy() override { calls.push_back(name_ + ".destroy"); }

private:
    std::string name_;
};

class ComponentLifecycleTest : public testkit::EngineTest {
protected:
    void SetUp() override { calls.clear(); }
    size_t indexOf(const std::string& call) const {
        auto it = std::find(calls.begin(), calls.end(), call);
        return it == calls.end() ? calls.size() : static_cast<size_t>(it - calls.begin());
    }
};

TEST_F(ComponentLifecycleTest, EveryCreationStepOfASceneRunsBeforeAnyStartStep) {
    engine.registerScene(1, "one", [] {
        GameObject::create("a")->addComponent<Recorder>("a");
        GameObject::create("b")->addComponent<Recorder>("b");
    });
    engine.loadSceneNow(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable"}));
    stepFrames(1);
    EXPECT_LT(indexOf("b.enable"), indexOf("a.start"));
    EXPECT_LT(indexOf("b.start"), indexOf("a.update"));
    EXPECT_LT(indexOf("a.update"), indexOf("a.late"));
}

TEST_F(ComponentLifecycleTest, FieldsWiredAfterAddComponentAreSeenByAwakeDuringABuild) {
    struct Wired : Component {
        int value = 0;
        int seen = -1;
        void awake() override { seen = value; }
    };
    Wired* wired = nullptr;
    engine.registerScene(1, "one", [&] {
        wired = GameObject::create("w")->addComponent<Wired>();
        wired->value = 7;
    });
    engine.loadSceneNow(1);
    EXPECT_EQ(wired->seen, 7);
}

TEST_F(ComponentLifecycleTest, InactiveObjectWakesOnlyWhenActivatedAndStartsBeforeItsFirstUpdate) {
    GameObject* object = GameObject::create("late");
    object->setActive(false);
    object->addComponent<Recorder>("late");
    stepFrames(2);
    EXPECT_TRUE(calls.empty());
    object->setActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.awake", "late.enable"}));
    stepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.awake", "late.enable", "late.start", "late.update",
                                               "late.late"}));
}

TEST_F(ComponentLifecycleTest, DeactivatingAParentDisablesChildrenAndStopsTheirUpdates) {
    GameObject* parent = GameObject::create("parent");
    GameObject* child = GameObject::create("child", parent);
    child->addComponent<Recorder>("child");
    stepFrames(1);
    calls.clear();
    parent->setActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    stepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"child.disable"}));
    parent->setActive(true);
    stepFrames(1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"child.disable", "child.enable", "child.update", "child.late"}));
}

TEST_F(ComponentLifecycleTest, DestructionWaitsForTheEndOfTheFrameAndHappensOnce) {
    struct Destroyer : Component {
        GameObject* victim = nullptr;
        void update() override {
            engine::Engine::current().destroy(victim);
            engine::Engine::current().destroy(victim);
        }
    };
    GameObject* victim = GameObject::create("victim");
    victim->addComponent<Recorder>("victim");
    GameObject::create("killer")->addComponent<Destroyer>()->victim = victim;
    engine::Ref<GameObject> ref(victim);
    stepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "victim.destroy"), 1);
    EXPECT_EQ(calls.back(), "victim.destroy");
}

TEST_F(ComponentLifecycleTest, ComponentsCreatedDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void update() override {
            if (done) return;
            done = true;
            GameObject::create("spawned")->addComponent<Recorder>("spawned");
        }
    };
    GameObject::create("spawner")->addComponent<Spawner>();
    stepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"spawned.awake", "spawned.enable"}));
    stepFrames(1);
    EXPECT_EQ(calls[2], "spawned.start");
}

}  // namespace
