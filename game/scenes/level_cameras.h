#pragma once

#include "game/scenes/level_data.h"
#include "platform/engine/camera.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/orbit_camera.h"

namespace game::levels {

/// The main camera with both vehicle cameras on it (one moves it at a time), and the intro's two way-points.
struct LevelCameras {
    engine::Ref<engine::Camera> camera;
    engine::Ref<vehicle::ChaseCamera> chase;
    engine::Ref<vehicle::OrbitCamera> orbit;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> targetView;
};

/// Field of view and pitch the main camera starts the intro with.
inline constexpr float kIntroFieldOfView = 60.0f;
inline constexpr float kIntroPitch = 50.0f;

/// Builds the main camera high above the middle of the ground, both vehicle cameras off.
LevelCameras buildLevelCameras(const SceneLook& look);

}  // namespace game::levels
