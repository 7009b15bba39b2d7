#pragma once

#include "platform/engine/engine.h"
#include "platform/vehicle/level_link.h"

namespace game {

/// What the vehicle package learns of the level: read from the level controller, the stored control scheme
/// and the reverse flag of the run.
class GameLevelLink : public vehicle::LevelLink {
public:
    explicit GameLevelLink(engine::Engine& engine) : engine_(engine) {}

    bool isReadytoGo() override;
    bool panelOpen() override;
    bool reverseGear() override;
    engine::Transform* chosenVehicle() override;
    std::optional<engine::Vec3> spawnPoint() override;
    std::optional<vehicle::SteeringInput> steeringInput() override;

private:
    engine::Engine& engine_;
};

/// Installs the game's level link for `engine` into the vehicle package; the engine's run context keeps it
/// and takes it out again when the engine goes (app and tests call this once per engine).
void installVehicleHooks(engine::Engine& engine);

}  // namespace game
