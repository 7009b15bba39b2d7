#include "platform/vehicle/level_link.h"

#include "platform/engine/engine.h"
#include "platform/vehicle/vehicle_controller.h"

namespace vehicle {
namespace {

// Without a level around (tests, the garage), the vehicle simply drives.
class FreeDrive : public LevelLink {
public:
    bool isReadytoGo() override { return true; }
    bool panelOpen() override { return false; }
    bool reverseGear() override { return false; }
    engine::Transform* chosenVehicle() override { return nullptr; }
    std::optional<engine::Vec3> spawnPoint() override { return std::nullopt; }
};

FreeDrive g_freeDrive;
LevelLink* g_link = nullptr;

}  // namespace

void setLevelLink(LevelLink* link) {
    g_link = link;
}

LevelLink& levelLink() {
    return g_link ? *g_link : g_freeDrive;
}

engine::GameObject* levelVehicle() {
    if (engine::Transform* chosen = levelLink().chosenVehicle()) return &chosen->gameObject();
    auto* active = engine::Engine::current().findObjectOfType<VehicleController>();
    return active ? &active->gameObject() : nullptr;
}

}  // namespace vehicle
