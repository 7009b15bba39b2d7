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

/// Hands the view from one camera behaviour to another; when they sit on different objects, the cameras of
/// those objects are switched with them.
void switchCamera(engine::Component* from, engine::Component* to);

}  // namespace game
