#pragma once

namespace game {

/// The vehicles of the garage page, by the value of "CarID" they choose.
enum class VehicleType { Car = 0, Bus = 1, Truck = 2 };

}  // namespace game
