#pragma once

#include <string_view>

#include "platform/engine/class_registry.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/orbit_camera.h"

namespace game {

/// The in-level view button: switches between the chase camera and the orbit camera.
class ChangeCamView : public engine::Component {
public:
    static constexpr std::string_view typeName = "ChangeCamView";
    static void describe(engine::ClassBuilder<ChangeCamView>& c);

    engine::Ref<vehicle::ChaseCamera> playerCameraObj;
    engine::Ref<vehicle::OrbitCamera> PlayerOrbitCam;

    void start() override;
    /// Bound to the view button.
    void CameraViewChange();
};

/// Switches a camera behaviour on or off together with the camera on its object.
void setCameraActive(engine::Component& behaviour, bool on);

}  // namespace game
