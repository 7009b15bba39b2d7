/*
 * Checks when a coroutine started on a component runs and resumes: at once up to its first
 * suspension, then after scaled game time, on a following frame, when a predicate holds, or at the
 * end of the frame. The tests advance the fixture's engine by frames or seconds and read progress
 * from a stage number or an ordered list written by the coroutine bodies. The engine's routine
 * count shows whether a finished or stopped routine has been dropped.
 */
#include <gtest/gtest.h>

#include "tests/testkit/engine_fixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Routine;

class Waiter : public Component {
public:
    int stage = 0;
    Routine waitTwoSeconds() {
        stage = 1;
        co_await engine::waitSeconds(2.0f);
        stage = 2;
        co_await engine::nextFrame();
        stage = 3;
    }
    // The flag stays a reference across the suspension, so the caller's bool must outlive the
    // routine.
    Routine untilFlag(const bool& flag) {
        co_await engine::waitUntil([&flag] { return flag; });
        stage = 10;
    }
};

class RoutineTest : public testkit::EngineTest {
protected:
    Waiter* waiter = GameObject::create("w")->addComponent<Waiter>();
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenResumesAfterGameTime) {
    waiter->startRoutine(waiter->waitTwoSeconds());
    EXPECT_EQ(waiter->stage, 1);
    stepSeconds(1.9f);
    EXPECT_EQ(waiter->stage, 1);
    // Stepping single frames finds the exact frame of the resume, which lets the clock be held to
    // a window one frame wide. The limit of 20 ends the loop if the routine never resumes.
    int frames = 0;
    while (waiter->stage == 1 && frames < 20) stepFrames(1), ++frames;
    EXPECT_EQ(waiter->stage, 2);
    EXPECT_GE(engine.clock().time, 2.0);
    EXPECT_LT(engine.clock().time, 2.0 + kFrame);
    stepFrames(1);
    EXPECT_EQ(waiter->stage, 3);
    EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(RoutineTest, GameTimeWaitStandsStillAtTimeScaleZero) {
    waiter->startRoutine(waiter->waitTwoSeconds());
    engine.clock().timeScale = 0.0f;
    stepSeconds(10.0f);
    EXPECT_EQ(waiter->stage, 1);
    engine.clock().timeScale = 1.0f;
    stepSeconds(2.1f);
    EXPECT_EQ(waiter->stage, 3);
}

TEST_F(RoutineTest, StopsWhenItsComponentIsDestroyedOrDeactivated) {
    waiter->startRoutine(waiter->waitTwoSeconds());
    // Deactivating drops the routine rather than suspending it: the count falls to zero and the
    // stage stays at 1.
    waiter->gameObject().setActive(false);
    stepSeconds(3.0f);
    EXPECT_EQ(waiter->stage, 1);
    EXPECT_EQ(engine.routineCount(), 0u);

    Waiter* other = GameObject::create("x")->addComponent<Waiter>();
    other->startRoutine(other->waitTwoSeconds());
    engine.destroy(&other->gameObject());
    stepSeconds(3.0f);
    EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFrameThePredicateHolds) {
    bool flag = false;
    waiter->startRoutine(waiter->untilFlag(flag));
    stepFrames(3);
    EXPECT_EQ(waiter->stage, 0);
    flag = true;
    stepFrames(1);
    EXPECT_EQ(waiter->stage, 10);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    struct Late : Component {
        std::vector<std::string> order;
        bool begun = false;
        void update() override {
            order.push_back("update");
            // Without this guard each further update would start another routine.
            if (!begun) {
                begun = true;
                startRoutine(atEnd());
            }
        }
        void lateUpdate() override { order.push_back("late"); }
        Routine atEnd() {
            co_await engine::endOfFrame();
            order.push_back("end");
        }
    };
    Late* late = GameObject::create("late")->addComponent<Late>();
    stepFrames(1);
    EXPECT_EQ(late->order, (std::vector<std::string>{"update", "late", "end"}));
}

}  // namespace
