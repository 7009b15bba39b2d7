#include "game/scenes/level_vehicles.h"

#include <cstdint>

#include "platform/vehicle/vehicle_builder.h"
#include "platform/vehicle/vehicle_controller.h"

namespace game::levels {
namespace {

using vehicle::BodyStyle;

struct VehicleEntry {
    const char* name;
    BodyStyle style;
    uint32_t color;
    /// The three extra cars pull a little harder or less hard than the first.
    float power;
};

const VehicleEntry kVehicles[kVehicleCount] = {
    {"Car", BodyStyle::Car, 0xd32f2f, 1.0f},     {"Bus", BodyStyle::Bus, 0xf9a825, 1.0f},
    {"Truck", BodyStyle::Truck, 0x1565c0, 1.0f}, {"Coupe", BodyStyle::Coupe, 0x212121, 1.15f},
    {"Taxi", BodyStyle::Taxi, 0xfdd835, 0.95f},  {"Hatchback", BodyStyle::Hatchback, 0x43a047, 1.05f},
};

}  // namespace

engine::Vec3 vehicleBodySize(int vehicleIndex) {
    const BodyStyle style =
        vehicleIndex >= 0 && vehicleIndex < kVehicleCount ? kVehicles[vehicleIndex].style : BodyStyle::Car;
    return vehicle::VehicleTuning::forKind(vehicle::kindOf(style)).bodySize;
}

std::vector<engine::GameObject*> buildVehicles(const Pose& stand, const DrivingControls& controls) {
    std::vector<engine::GameObject*> vehicles;
    for (const VehicleEntry& entry : kVehicles) {
        engine::GameObject* root =
            vehicle::buildVehicle(nullptr, entry.style, engine::Color::hex(entry.color));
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
