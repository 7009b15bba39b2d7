#pragma once

#include <optional>

#include "platform/engine/math.h"
#include "platform/engine/transform.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace vehicle {

/// How the player steers: the on-screen wheel, the on-screen buttons, or tilting the device.
enum class SteeringInput { Wheel, TouchButtons, Tilt };

/// What the vehicle package needs to know of the level it drives in. The game installs its own; platform
/// code never sees the game's classes.
class LevelLink {
public:
    virtual ~LevelLink() = default;
    /// The level's engine has been started: the on-screen controls answer.
    virtual bool isReadytoGo() = 0;
    /// One of the pause, settings, level-complete or level-failed panels is showing.
    virtual bool panelOpen() = 0;
    /// The shared reverse flag: the accelerator drives backwards while it is set.
    virtual bool reverseGear() = 0;
    /// The vehicle the player chose, or null.
    virtual engine::Transform* chosenVehicle() = 0;
    /// Spawn point of the current level of the current mode, or none.
    virtual std::optional<engine::Vec3> spawnPoint() = 0;
    /// The player's chosen steering input, applied when a vehicle starts; none leaves the vehicle as built.
    virtual std::optional<SteeringInput> steeringInput() { return std::nullopt; }
};

/// Installs the game's link for the vehicles of `engine`; null brings back the default. The caller keeps it
/// alive while it is installed.
void setLevelLink(engine::Engine& engine, LevelLink* link);
/// The link installed in `engine`, or the default: engine started, no panel open, drive gear, no vehicle, no
/// spawn point.
LevelLink& levelLink(engine::Engine& engine);
/// The vehicle the cameras follow: the link's chosen one, else the first active vehicle, else null. An
/// inactive vehicle is never it: a level holds every vehicle and shows only the chosen one.
engine::GameObject* levelVehicle(engine::Engine& engine);

}  // namespace vehicle
