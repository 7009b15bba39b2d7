#pragma once

#include <vector>

#include "game/scenes/level_data.h"
#include "game/scenes/level_hud.h"

namespace game::levels {

/// How many vehicles a level scene holds, one per vehicle index: car, bus, truck and three more cars.
inline constexpr int kVehicleCount = 6;

/// Width, height and length of the chassis of a vehicle index (the car's for an index the scene has not).
engine::Vec3 vehicleBodySize(int vehicleIndex);

/// Builds the vehicles at the free-mode stand, inactive, in the colours the menu shows them in, their
/// controls wired to the on-screen ones and off until the engine is started; tagged "Player".
std::vector<engine::GameObject*> buildVehicles(engine::Engine& engine, const Pose& stand,
                                               const DrivingControls& controls);

}  // namespace game::levels
