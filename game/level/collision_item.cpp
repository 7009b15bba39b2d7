/*
 * Turns knocks against an obstacle into a countdown on the parking goal and fails the level when
 * the allowance is overdrawn. The goal is looked up by tag after a delay; a hit then lowers its
 * count, plays the knock sound and starts a cool-down. The cool-down belongs to the single
 * obstacle, so hitting two of them in quick succession costs two.
 */
#include "game/level/collision_item.h"

#include "game/data/sound_controller.h"
#include "game/level/failure_reason.h"
#include "game/level/parking_destination.h"
#include "platform/engine/rigidbody.h"

namespace game {

void CollisionItem::describe(engine::ClassBuilder<CollisionItem>& c) {
    c.field("triggerManager", &CollisionItem::triggerManager)
        .field("CanCollid", &CollisionItem::CanCollid)
        .op("CanCollids", &CollisionItem::CanCollids);
}
PARKING_REGISTER_CLASS(CollisionItem);

namespace {
void showCount(ParkingDestination& goal) {
    if (engine::Text* text = goal.CollistionCountText.get())
        text->text = "Collision : " + std::to_string(goal.CollisionCount);
}
}  // namespace

void CollisionItem::start() {
    startRoutine(findGoal());
}

engine::Routine CollisionItem::findGoal() {
    co_await engine::waitSeconds(2.0f);
    if (engine::GameObject* manager = engine().findWithTag("Manager"))
        triggerManager = manager->getComponent<ParkingDestination>();
}

void CollisionItem::onCollisionEnter(const engine::Collision& collision) {
    // CanCollid blocks hits while it is true, so one long scrape is not charged repeatedly.
    if (!collision.gameObject || !collision.gameObject->compareTag("Player") || CanCollid) return;
    ParkingDestination* goal = triggerManager.get();
    if (goal) goal->CollisionCount -= 1;
    callInstance(engine(), &SoundController::PlayKnockSound);
    CanCollid = true;
    CanCollids();
    // A hit before the goal is found still sounds and starts the cool-down but costs nothing.
    if (!goal) return;
    showCount(*goal);
    // Zero is still allowed: with a count of 2, two hits leave 0 and the third gives -1 and fails.
    if (goal->CollisionCount < 0) failLevel(*goal);
}

void CollisionItem::failLevel(ParkingDestination& goal) {
    showFailedPanel(goal.FailedMenu.get(), FailureCause::CollisionLimit);
    if (engine::GameObject* controls = goal.Controller.get()) controls->setActive(false);
    if (engine::GameObject* player = engine().findWithTag("Player"))
        if (auto* body = player->getComponent<engine::Rigidbody>()) body->setKinematic(true);
    // The count goes back from -1 to 0 so that the panel does not show a negative number.
    goal.CollisionCount = 0;
    showCount(goal);
    // Without its goal the level can no longer be completed.
    engine().destroy(&goal);
}

void CollisionItem::CanCollids() {
    startRoutine(coolDown());
}

engine::Routine CollisionItem::coolDown() {
    co_await engine::waitSeconds(3.0f);
    CanCollid = false;
}

}  // namespace game
