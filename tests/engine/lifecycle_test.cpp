/*
 * Pins down the order in which the engine runs the steps of components and which of several live
 * engines is the current one. Recorder components append each step they receive to one shared
 * list, and the tests compare that list after stepping frames. The first groups cover creation,
 * activation, destruction and the order within a frame, using the fixture's engine. The last group
 * makes its own engines, because it depends on the order in which they come and go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/testkit/engine_fixture.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;

// Shared by the recorders of all tests, so it must be emptied before a test compares it. The
// fixtures do this in SetUp; a plain TEST has to do it itself.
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
    // A call that wasn't made gets the position after the last one, so an expected earlier step
    // that is missing fails its "less than" check.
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
    // Loading runs awake and enable object by object, in creation order. The start steps wait for
    // the first frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable"}));
    stepFrames(1);
    EXPECT_LT(indexOf("b.enable"), indexOf("a.start"));
    EXPECT_LT(indexOf("b.start"), indexOf("a.update"));
    EXPECT_LT(indexOf("a.update"), indexOf("a.late"));
}

TEST_F(ComponentLifecycleTest, FieldsWiredAfterAddComponentAreSeenByAwakeDuringABuild) {
    struct Wired : Component {
        int value = 0;
        // Tells the failures apart: -1 means awake didn't run, 0 that it ran before the field was
        // set.
        int seen = -1;
        void awake() override { seen = value; }
    };
    Wired* wired = nullptr;
    // While a scene is being built, awake is held back until the builder is done. That is why the
    // 7 assigned after addComponent is already there.
    engine.registerScene(1, "one", [&] {
        wired = GameObject::create("w")->addComponent<Wired>();
        wired->value = 7;
    });
    engine.loadSceneNow(1);
    EXPECT_EQ(wired->seen, 7);
}

TEST_F(ComponentLifecycleTest, InactiveObjectWakesOnlyWhenActivatedAndStartsBeforeItsFirstUpdate) {
    GameObject* object = GameObject::create("late");
    // Must come before addComponent, because on an active object awake and enable would run as
    // soon as the component is added.
    object->setActive(false);
    object->addComponent<Recorder>("late");
    stepFrames(2);
    EXPECT_TRUE(calls.empty());
    object->setActive(true);
    // Activation runs both steps inside the call, before another frame is stepped.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.awake", "late.enable"}));
    stepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.awake", "late.enable", "late.start", "late.update",
                                               "late.late"}));
}

TEST_F(ComponentLifecycleTest, DeactivatingAParentDisablesChildrenAndStopsTheirUpdates) {
    GameObject* parent = GameObject::create("parent");
    GameObject* child = GameObject::create("child", parent);
    child->addComponent<Recorder>("child");
    // Gets awake, enable and start out of the way, so that the list below holds just what the
    // switching causes.
    stepFrames(1);
    calls.clear();
    parent->setActive(false);
    // The child's own flag stays on while its place under an inactive parent makes it inactive.
    // This is how it comes back by itself when the parent does.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    stepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"child.disable"}));
    parent->setActive(true);
    stepFrames(1);
    // Coming back runs enable but neither awake nor start, which a component gets once.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"child.disable", "child.enable", "child.update", "child.late"}));
}

TEST_F(ComponentLifecycleTest, DestructionWaitsForTheEndOfTheFrameAndHappensOnce) {
    // Asks twice for the same object within one update, to show that the second request adds no
    // second destruction.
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
    // The reference turns empty when its object is destroyed, so it can be tested afterwards where
    // the raw pointer could not be used.
    engine::Ref<GameObject> ref(victim);
    stepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "victim.destroy"), 1);
    // Being last in the list shows that the destruction came after the frame's other steps.
    EXPECT_EQ(calls.back(), "victim.destroy");
}

TEST_F(ComponentLifecycleTest, ComponentsCreatedDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void update() override {
            // Without this guard a further object would be made in each frame and the list would
            // not hold the two exact calls.
            if (done) return;
            done = true;
            GameObject::create("spawned")->addComponent<Recorder>("spawned");
        }
    };
    GameObject::create("spawner")->addComponent<Spawner>();
    stepFrames(1);
    // Awake and enable run at once, in the middle of the update pass, but this frame gives the
    // newcomer no start or update.
    EXPECT_EQ(calls, (std::vector<std::string>{"spawned.awake", "spawned.enable"}));
    stepFrames(1);
    EXPECT_EQ(calls[2], "spawned.start");
}

}  // namespace

namespace {

/// During its update, switches other components on or off.
struct Switcher : Component {
    // Carried out in order during the next update and then dropped, so a list filled by a test
    // affects a single frame.
    std::vector<std::pair<Component*, bool>> switches;
    void update() override {
        calls.push_back("switcher.update");
        for (auto [target, on] : switches) target->setEnabled(on);
        switches.clear();
    }
};

// Per-frame steps follow creation order whatever happened to the components in between, and a change made in
// a pass is seen by the components the pass has not reached yet. Made in the order a, switcher, b, c, d.
class FrameOrderTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        calls.clear();
        // The creation order is what these tests check. The switcher is left out of the recorders,
        // so indices 0 to 3 there mean a, b, c and d, although the switcher was made second.
        for (const char* name : {"a", "switcher", "b", "c", "d"}) {
            GameObject* object = GameObject::create(name);
            if (std::string(name) == "switcher")
                switcher = object->addComponent<Switcher>();
            else
                recorders.push_back(object->addComponent<Recorder>(name));
        }
        // The first frame uses up the start steps, leaving a steady state to compare with.
        stepFrames(1);
        calls.clear();
    }
    // Steps one frame and returns who updated, in order: "b.update" becomes "b", and calls of
    // other kinds are left out.
    std::vector<std::string> updatesOfAFrame() {
        calls.clear();
        stepFrames(1);
        std::vector<std::string> found;
        for (const std::string& call : calls)
            if (call.ends_with(".update")) found.push_back(call.substr(0, call.find('.')));
        return found;
    }
    Switcher* switcher = nullptr;
    std::vector<Recorder*> recorders;
};

TEST_F(FrameOrderTest, ReEnabledAndReActivatedComponentsKeepTheirPlace) {
    // Switches b off by its component and c by its object, to cover both ways. They return in the
    // opposite order, c before b, yet b must update first again.
    recorders[1]->setEnabled(false);
    recorders[2]->gameObject().setActive(false);
    EXPECT_EQ(updatesOfAFrame(), (std::vector<std::string>{"a", "switcher", "d"}));
    recorders[2]->gameObject().setActive(true);
    recorders[1]->setEnabled(true);
    EXPECT_EQ(updatesOfAFrame(), (std::vector<std::string>{"a", "switcher", "b", "c", "d"}));
}

struct SwitchCase {
    const char* name;
    /// Indices into a, b, c, d, and on or off.
    std::vector<std::pair<int, bool>> switches;
    // The names expected to update in the very frame in which the switches are made.
    std::vector<std::string> thisFrame;
};

class SwitchDuringUpdateTest : public FrameOrderTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchDuringUpdateTest, ComponentsAheadInThePassSeeTheSwitchAtOnce) {
    // Starts with a and d off, one on each side of the switcher. Switched on by it, a has already
    // been passed and waits a frame, while d is still ahead and updates at once.
    recorders[0]->setEnabled(false);
    recorders[3]->setEnabled(false);
    EXPECT_EQ(updatesOfAFrame(), (std::vector<std::string>{"switcher", "b", "c"}));
    // Turns the indices into components here, because the parameters are made before the fixture
    // has created any.
    for (auto [index, on] : GetParam().switches) switcher->switches.push_back({recorders[index], on});
    EXPECT_EQ(updatesOfAFrame(), GetParam().thisFrame);
}

// The last argument names each case after its own text. Test names must be unique and made of
// letters and digits, so a new case needs a name of that form.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchDuringUpdateTest,
    ::testing::Values(SwitchCase{"AnEarlierOneWaitsForTheNextFrame", {{0, true}}, {"switcher", "b", "c"}},
                      SwitchCase{"ALaterOneUpdatesAtOnce", {{3, true}}, {"switcher", "b", "c", "d"}},
                      SwitchCase{"ALaterOneSwitchedOffMissesThisPass", {{2, false}}, {"switcher", "b"}},
                      SwitchCase{"OffAndOnAgainKeepsItsPlace",
                                 {{1, false}, {1, true}, {3, true}},
                                 {"switcher", "b", "c", "d"}}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

// The engine lists a component for the per-frame steps its type has its own code for, private or not.
TEST_F(ComponentLifecycleTest, PrivateAndInheritedStepsRunToo) {
    // The overrides are private in this class, so the engine has to find them without the type
    // making them public.
    class Hidden : public Component {
        void update() override { calls.push_back("hidden.update"); }
        void fixedUpdate() override { calls.push_back("hidden.fixed"); }
    };
    // Has no step of its own; what runs is the code inherited from the recorder.
    class Heir : public Recorder {
    public:
        Heir() : Recorder("heir") {}
    };
    GameObject::create("hidden")->addComponent<Hidden>();
    GameObject::create("heir")->addComponent<Heir>();
    calls.clear();
    // A frame of 0.02 s brings exactly one fixed step here, which falls after the start steps and
    // before the updates.
    stepFrames(1, 0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"heir.start", "hidden.fixed", "hidden.update", "heir.update",
                                               "heir.late"}));
}

// Half the crowd destroyed and as many made each frame: the survivors update once a frame, in creation order,
// the destroyed ones until the frame ends, the new ones from the next frame on.
TEST_F(ComponentLifecycleTest, ChurnKeepsEveryMemberUpdatingOnceAFrameInCreationOrder) {
    struct Churner : Component {
        std::vector<GameObject*> crowd;
        int made = 0;
        // Members at even positions stay, and each one at an odd position is destroyed and
        // replaced. From 40 members, 20 stay and 20 new ones follow, so the size remains the same
        // and the first new name is m40.
        void update() override {
            std::vector<GameObject*> survivors, fresh;
            for (size_t i = 0; i < crowd.size(); ++i) {
                if (i % 2 == 0) {
                    survivors.push_back(crowd[i]);
                    continue;
                }
                Engine::current().destroy(crowd[i]);
                fresh.push_back(member());
            }
            // New members go behind the survivors, which keeps the crowd in creation order. The
            // expected list below is built from that order.
            survivors.insert(survivors.end(), fresh.begin(), fresh.end());
            crowd = survivors;
        }
        GameObject* member() {
            // The counter isn't reset, so no name is used twice and a late update of a destroyed
            // member could not pass for a new one's.
            const std::string name = "m" + std::to_string(made++);
            GameObject* object = GameObject::create(name);
            object->addComponent<Recorder>(name);
            return object;
        }
    };
    // Made before its crowd, so it updates first. The members it destroys are still ahead in the
    // pass and must update once more.
    auto* churner = GameObject::create("churner")->addComponent<Churner>();
    while (churner->made < 40) churner->crowd.push_back(churner->member());
    stepFrames(1);
    for (int frame = 0; frame < 6; ++frame) {
        std::vector<std::string> expected;
        // Taken before the frame, because the step rewrites the crowd. It holds the members alive
        // at that moment, including those about to be destroyed, and leaves out the ones that will
        // be made during the frame.
        for (GameObject* member : churner->crowd) expected.push_back(member->name() + ".update");
        calls.clear();
        stepFrames(1);
        std::vector<std::string> updates;
        for (const std::string& call : calls)
            if (call.ends_with(".update")) updates.push_back(call);
        EXPECT_EQ(updates, expected) << "frame " << frame;
    }
}

}  // namespace

namespace {

/// Notes which engine was current while its object went.
class CurrentAtDestroy : public Component {
public:
    // Keeps a reference to the test's own pointer, which has to outlive the object because it is
    // written during destruction.
    explicit CurrentAtDestroy(Engine*& seen) : seen_(seen) {}
    void onDestroy() override { seen_ = &Engine::current(); }

private:
    Engine*& seen_;
};

TEST(EngineCurrent, TheNewestLiveEngineStaysCurrentWhicheverGoesFirst) {
    Engine* seenByOlder = nullptr;
    auto older = std::make_unique<Engine>();
    // Made while this is the one engine there is, so the object belongs to it.
    GameObject::create("older")->addComponent<CurrentAtDestroy>(seenByOlder);
    auto middle = std::make_unique<Engine>();
    auto newest = std::make_unique<Engine>();
    // The addresses are kept because the owners are emptied below; they are compared there, not
    // dereferenced.
    Engine* const newestAddress = newest.get();
    Engine* const olderAddress = older.get();
    // Destroying the oldest first makes it current for a moment, and the newest must be put back
    // afterwards.
    older.reset();
    EXPECT_EQ(seenByOlder, olderAddress) << "an engine's objects go while it is current";
    EXPECT_EQ(&Engine::current(), newestAddress);
    // Taking out an engine in the middle must not bring it, or the one already gone, back as the
    // current one.
    middle.reset();
    EXPECT_EQ(&Engine::current(), newestAddress);
    newest.reset();
    EXPECT_FALSE(Engine::exists());
}

TEST(EngineCurrent, ObjectsMadeUnderAnOlderEnginesObjectStepWithThatEngine) {
    // There is no fixture here to empty the shared list.
    calls.clear();
    Engine older;
    GameObject* holder = GameObject::create("holder");
    Engine newer;
    // The parent decides: the child joins the older engine although the newer one is current.
    GameObject* child = GameObject::create("child", holder);
    child->addComponent<Recorder>("child");
    EXPECT_EQ(&child->engine(), &older);
    EXPECT_EQ(&GameObject::create("loose")->engine(), &newer) << "without a parent, the newest engine";
    // Awake and enable ran when the component was added; start and update must wait for the engine
    // that owns the child.
    newer.step(1.0f / 60.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"child.awake", "child.enable"}))
        << "the newer engine steps none";
    older.step(1.0f / 60.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"child.awake", "child.enable", "child.start", "child.update",
                                               "child.late"}));
    calls.clear();
    // The newer engine is current during these calls. Deactivating the holder disables the child's
    // recorder, which is then switched off itself, so reactivating the holder doesn't enable it.
    // The older engine must therefore have nothing to step.
    holder->setActive(false);
    child->getComponent<Recorder>()->setEnabled(false);
    holder->setActive(true);
    older.step(1.0f / 60.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"child.disable"})) << "switched off in its own engine's lists";
}

/// Makes an object without a parent in its first update.
class Maker : public Component {
public:
    GameObject* made = nullptr;
    void update() override {
        // Makes one object only, so the pointer the test reads isn't replaced by a later step.
        if (!made) made = GameObject::create("made");
    }
};

TEST(EngineCurrent, AnEngineSteppingOrBuildingASceneIsTheCurrentOneMeanwhile) {
    Engine older;
    GameObject* builtRoot = nullptr;
    Maker* maker = nullptr;
    older.registerScene(3, "three", [&builtRoot, &maker] {
        builtRoot = GameObject::create("built");
        maker = builtRoot->addComponent<Maker>();
    });
    Engine newer;
    // The newer engine is current here, so the builder's parentless objects would land there
    // unless loading switched engines.
    older.loadSceneNow(3);
    ASSERT_NE(builtRoot, nullptr);
    EXPECT_EQ(&builtRoot->engine(), &older) << "a scene's builder makes its objects in its engine";
    older.step(1.0f / 60.0f);
    ASSERT_NE(maker->made, nullptr);
    EXPECT_EQ(&maker->made->engine(), &older) << "what a step makes belongs to the stepping engine";
    EXPECT_EQ(&Engine::current(), &newer) << "after the step, the newest one again";
    {
        // Makes the older engine current until the end of this block.
        engine::UsingEngine madeIn(older);
        EXPECT_EQ(&GameObject::create("named")->engine(), &older);
        // Destroyed before the scope guard above it, as locals go in reverse order. After both are
        // gone the newer engine must be current again.
        Engine newest;
        EXPECT_EQ(&Engine::current(), &newest) << "an engine made meanwhile is the newest";
    }
    EXPECT_EQ(&Engine::current(), &newer);
}

/// Notes the current engine when it is made (an audio source joins that engine's sound).
class SeesItsEngine : public Component {
public:
    // Set while the component is being constructed, so the switch of engines has to happen before
    // the constructor runs, not just before awake.
    Engine* seen = &Engine::current();
};

TEST(EngineCurrent, AComponentIsMadeWhileItsObjectsEngineIsCurrent) {
    Engine older;
    GameObject* object = GameObject::create("object");
    Engine newer;
    // The object's own engine counts, not the newest one. The last check shows that the switch
    // lasts no longer than the call.
    EXPECT_EQ(object->addComponent<SeesItsEngine>()->seen, &older);
    EXPECT_EQ(GameObject::create("other")->addComponent<SeesItsEngine>()->seen, &newer);
    EXPECT_EQ(&Engine::current(), &newer);
}

}  // namespace
