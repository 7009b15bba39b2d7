#include "game/scenes/level_vehicles.h"

#include <cstdint>

#include "game/scenes/vehicle_paint.h"
#include "platform/vehicle/vehicle_builder.h"
#include "platform/vehicle/vehicle_controller.h"

namespace game::levels {
namespace {

using vehicle::BodyStyle;

struct VehicleEntry {
    const char* name;
    BodyStyle style;
    /// The three extra cars pull a little harder or less hard than the first.
    float power;
};

const VehicleEntry kVehicles[kVehicleCount] = {
    {"Car", BodyStyle::Car, 1.0f},     {"Bus", BodyStyle::Bus, 1.0f},
    {"Truck", BodyStyle::Truck, 1.0f}, {"Coupe", BodyStyle::Coupe, 1.15f},
    {"Taxi", BodyStyle::Taxi, 0.95f},  {"Hatchback", BodyStyle::Hatchback, 1.05f},
};

}  // namespace

engine::Vec3 vehicleBodySize(int vehicleIndex) {
    const BodyStyle style =
        vehicleIndex >= 0 && vehicleIndex < kVehicleCount ? kVehicles[vehicleIndex].style : BodyStyle::Car;
    return vehicle::VehicleTuning::forKind(vehicle::kindOf(style)).bodySize;
}

std::vector<engine::GameObject*> buildVehicles(engine::Engine& engine, const Pose& stand,
                                               const DrivingControls& controls) {
    std::vector<engine::GameObject*> vehicles;
    for (int index = 0; index < kVehicleCount; ++index) {
        const VehicleEntry& entry = kVehicles[index];
        engine::GameObject* root = vehicle::buildVehicle(nullptr, entry.style, vehicleColour(engine, index));
        root->setName(entry.name);
        root->setTag("Player");
        root->transform().setPosition(stand.position);
        root->transform().setEulerAngles(stand.euler);
        auto* driving = root->getComponent<vehicle::VehicleController>();
        driving->controlEnabled = false;
        driving->controlButtons = controls.buttons;
        driving->steeringWheel = controls.wheel;
        driving->tuning.engineForce *= entry.power;
        root->setActive(false);
        vehicles.push_back(root);
    }
    return vehicles;
}

}  // namespace game::levels
