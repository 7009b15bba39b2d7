#pragma once

#include <array>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/vehicle/raycast_vehicle.h"
#include "platform/vehicle/vehicle_tuning.h"

namespace vehicle {

/// The six vehicles as they look, numbered as the vehicle list; the last three drive as cars.
enum class BodyStyle { Car = 0, Bus = 1, Truck = 2, Coupe = 3, Taxi = 4, Hatchback = 5 };
inline constexpr int kBodyStyleCount = 6;

/// How a style drives.
VehicleKind kindOf(BodyStyle style);
/// The style's own name ("Car", "Bus", "Truck", "Coupe", "Taxi", "Hatchback").
std::string_view styleName(BodyStyle style);
/// The look a driving kind has unless told otherwise.
BodyStyle styleOf(VehicleKind kind);

/// The lamps' colours that change while the vehicle drives.
namespace lamp_colors {
inline constexpr engine::Color brakeOff{0.42f, 0.03f, 0.03f, 1};
inline constexpr engine::Color brakeOn{1.0f, 0.12f, 0.08f, 1};
inline constexpr engine::Color reverseOff{0.55f, 0.55f, 0.55f, 1};
inline constexpr engine::Color reverseOn{1.0f, 1.0f, 0.94f, 1};
}  // namespace lamp_colors

/// The drawn parts of a vehicle that a driving vehicle moves or lights.
struct VehicleLook {
    /// In wheel order (raycast_vehicle.h), each a root of its tyre and rim, turning about its local X.
    std::array<engine::GameObject*, kWheelCount> wheels{};
    /// The body's paint (only the body wears it), the tail lamps that brighten when braking and the
    /// reverse lamps.
    engine::MaterialRef paint, brakeLamps, reverseLamps;
};

/// Builds the drawn vehicle under `root` (origin on the ground between the wheels, nose along +Z): body and
/// glass modelled for the style, lamps, and wheels at the tuning's axles. The body wears `paint`, which may
/// be shared (a garage's colour buttons recolour it); a glossy one (`carPaint`) shines like paint.
VehicleLook buildVehicleLook(engine::GameObject* root, BodyStyle style, engine::MaterialRef paint,
                             const VehicleTuning& tuning);
/// A glossy paint of a colour.
engine::MaterialRef carPaint(engine::Color color);

}  // namespace vehicle
