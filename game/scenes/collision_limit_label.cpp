/*
 * Copies the goal's CollisionCount into a text once, at start, so later changes to the count do
 * not reach the text through this component.
 */
#include "game/scenes/collision_limit_label.h"

#include "game/level/parking_destination.h"

namespace game {

void CollisionLimitLabel::describe(engine::ClassBuilder<CollisionLimitLabel>& c) {
    c.field("label", &CollisionLimitLabel::label);
}

PARKING_REGISTER_CLASS(CollisionLimitLabel);

void CollisionLimitLabel::start() {
    if (!label) label = getComponent<engine::Text>();
    const auto* goal = engine().findObjectOfType<ParkingDestination>();
    // Without a goal the text stays as it was.
    if (label && goal) label->text = "Collision : " + std::to_string(goal->CollisionCount);
}

}  // namespace game
