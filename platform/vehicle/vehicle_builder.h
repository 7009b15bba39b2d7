#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/vehicle/vehicle_look.h"
#include "platform/vehicle/vehicle_tuning.h"

namespace vehicle {

/// Builds a drivable vehicle under `parent` (a root when null), named after its style: a root object with
/// Rigidbody, chassis collider, VehicleController, lamps and engine sound, and the style's look (body painted
/// `color`, glass, lamps, wheels) as its children. The root's origin is on the ground between the wheels,
/// nose along +Z. Returns the root.
engine::GameObject* buildVehicle(engine::GameObject* parent, BodyStyle style, engine::Color color);
/// The same with the look that the driving kind has unless told otherwise (car, bus, truck).
engine::GameObject* buildVehicle(engine::GameObject* parent, VehicleKind kind, engine::Color color);

}  // namespace vehicle
