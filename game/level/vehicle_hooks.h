#pragma once

#include "platform/vehicle/level_link.h"

namespace game {

/// What the vehicle package learns of the level: read from the level controller and the reverse flag.
class GameLevelLink : public vehicle::LevelLink {
public:
    bool isReadytoGo() override;
    bool panelOpen() override;
    bool reverseGear() override;
    engine::Transform* chosenVehicle() override;
    std::optional<engine::Vec3> spawnPoint() override;
};

/// Installs the game's level link into the vehicle package; call once at start (app and tests).
void installVehicleHooks();

}  // namespace game
