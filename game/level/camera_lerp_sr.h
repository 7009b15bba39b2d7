#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/class_registry.h"
#include "platform/vehicle/chase_camera.h"

namespace game {

/// The level's fly-over intro on the main camera: zooms out over the parking spot, returns to the driver's
/// view and hands over to the chase camera.
class CameraLerpSR : public engine::Component {
public:
    static constexpr std::string_view typeName = "CameraLerpSR";
    static void describe(engine::ClassBuilder<CameraLerpSR>& c);

    using ObjectRef = engine::Ref<engine::GameObject>;

    /// Driver's-view pose per level index.
    std::vector<ObjectRef> playerCamPos;
    /// Pose above the parking spot per level index.
    std::vector<ObjectRef> ParkCamPos;
    /// Receives the driver's-view pose of the current level.
    ObjectRef target;
    /// Receives the parking-spot view of the current level.
    ObjectRef targetView;
    /// The chase camera, enabled when the intro ends.
    engine::Ref<vehicle::ChaseCamera> cameraSR;
    /// This component, disabled when the intro ends.
    engine::Ref<CameraLerpSR> lerpSR;
    /// 0 in the first phase, 1 from the first frame of the second.
    int counter = 0;

    static constexpr float kViewHeight = 30.0f;
    static constexpr float kZoomEndFov = 20.0f;
    static constexpr float kZoomRate = 20.0f;
    static constexpr float kReturnFov = 50.0f;
    static constexpr float kFovFraction = 0.032f;
    static constexpr float kYawWindow = 5.0f;
    static constexpr float kPitchWindow = 1.0f;
    static constexpr float kLowPitch = 12.88f;

    void awake() override;
    /// Runs the intro; a tap on the screen skips it.
    void update() override;
    /// Ends a running intro at once in the driver's view and hands over to the chase camera (the view button,
    /// the engine start and a tap do this); nothing once it has ended.
    void skip();

private:
    engine::Camera* mainCamera() const;
    bool zoomOut(engine::Camera& camera, float dt);
    void returnToDriver(engine::Camera& camera, float dt);
    void finish();
};

}  // namespace game
