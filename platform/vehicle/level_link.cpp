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

// The link an engine's vehicles ask, kept by the engine.
struct InstalledLink : engine::System {
    FreeDrive freeDrive;
    LevelLink* link = nullptr;
};

}  // namespace

void setLevelLink(engine::Engine& engine, LevelLink* link) {
    engine.service<InstalledLink>().link = link;
}

LevelLink& levelLink(engine::Engine& engine) {
    InstalledLink& installed = engine.service<InstalledLink>();
    return installed.link ? *installed.link : installed.freeDrive;
}

engine::GameObject* levelVehicle(engine::Engine& engine) {
    if (engine::Transform* chosen = levelLink(engine).chosenVehicle()) return &chosen->gameObject();
    auto* active = engine.findObjectOfType<VehicleController>();
    return active ? &active->gameObject() : nullptr;
}

}  // namespace vehicle
