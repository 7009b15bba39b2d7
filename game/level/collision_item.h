#pragma once

#include <string_view>

#include "platform/engine/class_registry.h"
#include "platform/engine/collider.h"

namespace game {

class ParkingDestination;

/// An obstacle that counts the vehicle's hits down on the parking goal's collision limit.
class CollisionItem : public engine::Component {
public:
    static constexpr std::string_view typeName = "CollisionItem";
    static void describe(engine::ClassBuilder<CollisionItem>& c);

    /// The parking goal, found 2 seconds after the scene starts.
    engine::Ref<ParkingDestination> triggerManager;
    /// True during this obstacle's 3-second cool-down.
    bool CanCollid = false;

    void start() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    /// Ends the cool-down 3 seconds later.
    void CanCollids();

private:
    engine::Routine findGoal();
    engine::Routine coolDown();
    void failLevel(ParkingDestination& goal);
};

}  // namespace game
