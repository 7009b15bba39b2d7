#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/vehicle/vehicle_tuning.h"

namespace vehicle {

/// Builds a drivable vehicle under `parent` (a root when null): a root object with Rigidbody, chassis
/// collider, VehicleController and engine sound, and child boxes and wheels to draw. The root's origin is on
/// the ground between the wheels, nose along +Z. Returns the root.
engine::GameObject* buildVehicle(engine::GameObject* parent, VehicleKind kind, engine::Color color);

}  // namespace vehicle
