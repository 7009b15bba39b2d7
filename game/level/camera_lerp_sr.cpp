/*
 * Plays the camera flight at the start of a level. On waking, it copies the current level's two
 * poses into the anchor objects. Each update then runs a zoom phase that moves towards the parking
 * view, followed by a return phase that turns back to the driver's pose. The field of view and the
 * counter together decide the phase. When the return phase ends, the chase camera is enabled and
 * this component disabled.
 */
#include "game/level/camera_lerp_sr.h"

#include <cmath>

#include "game/level/change_cam_view.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"

namespace game {

void CameraLerpSR::describe(engine::ClassBuilder<CameraLerpSR>& c) {
    c.field("playerCamPos", &CameraLerpSR::playerCamPos)
        .field("ParkCamPos", &CameraLerpSR::ParkCamPos)
        .field("target", &CameraLerpSR::target)
        .field("targetView", &CameraLerpSR::targetView)
        .field("cameraSR", &CameraLerpSR::cameraSR)
        .field("lerpSR", &CameraLerpSR::lerpSR)
        .field("counter", &CameraLerpSR::counter);
}
PARKING_REGISTER_CLASS(CameraLerpSR);

void CameraLerpSR::awake() {
    const int level = level::levelIndex(context(engine()).prefs());
    engine::GameObject* driverPose = level::entry(playerCamPos, level, "playerCamPos");
    engine::GameObject* parkPose = level::entry(ParkCamPos, level, "ParkCamPos");
    engine::GameObject* driverView = target.get();
    engine::GameObject* parkView = targetView.get();
    if (driverPose && driverView) {
        driverView->transform().setPosition(driverPose->transform().position());
        driverView->transform().setRotation(driverPose->transform().rotation());
    }
    if (parkPose && parkView) {
        engine::Vec3 above = parkPose->transform().position();
        // The view height is fixed at 30 whatever the marker's own y is; x and z still come from
        // the marker.
        above.y = kViewHeight;
        parkView->transform().setPosition(above);
        parkView->transform().setRotation(parkPose->transform().rotation());
    }
    if (parkView) {
        const engine::Vec3 own = transform().eulerAngles();
        // Only the yaw is taken over, so the camera keeps its own pitch and roll.
        transform().setEulerAngles({own.x, parkView->transform().eulerAngles().y, own.z});
    }
}

engine::Camera* CameraLerpSR::mainCamera() const {
    if (auto* own = getComponent<engine::Camera>()) return own;
    return engine::Camera::main();
}

void CameraLerpSR::update() {
    engine::Camera* camera = mainCamera();
    if (!camera) return;
    const float dt = engine().clock().deltaTime;
    if (zoomOut(*camera, dt)) return;
    if (vehicle::ChaseCamera* chase = cameraSR.get(); chase && chase->enabled()) return;
    returnToDriver(*camera, dt);
}

// Returns true while it has used up the frame. At 20 units a second, a field of view of 60 takes
// about two seconds to fall below 20, and false then lets update go on to the return phase.
bool CameraLerpSR::zoomOut(engine::Camera& camera, float dt) {
    if (camera.fieldOfView < kZoomEndFov || counter != 0) return false;
    camera.fieldOfView -= kZoomRate * dt;
    if (engine::GameObject* parkView = targetView.get())
        transform().setPosition(
            engine::slerpPoints(transform().position(), parkView->transform().position(), 2.0f * dt));
    return true;
}

void CameraLerpSR::returnToDriver(engine::Camera& camera, float dt) {
    // The return phase widens the field of view past 20 again, so without this mark zoomOut would
    // take over on a later frame.
    counter = 1;
    camera.fieldOfView = engine::lerp(camera.fieldOfView, kReturnFov, kFovFraction);
    engine::GameObject* driverView = target.get();
    if (!driverView) return finish();
    engine::Transform& pose = driverView->transform();
    transform().setRotation(engine::slerp(transform().rotation(), pose.rotation(), dt));
    const engine::Vec3 own = transform().eulerAngles();
    const engine::Vec3 aim = pose.eulerAngles();
    const float yawGap = std::abs(own.y - aim.y);
    // Angles wrap at 360: headings of 358 and 2 give a gap of 356, which is above 355 and so
    // counts as close.
    if (yawGap <= kYawWindow || yawGap > 360.0f - kYawWindow)
        transform().setPosition(engine::slerpPoints(transform().position(), pose.position(), 2.0f * dt));
    if (std::abs(own.x - aim.x) <= kPitchWindow || own.x < kLowPitch) finish();
}

void CameraLerpSR::finish() {
    if (vehicle::ChaseCamera* chase = cameraSR.get()) switchCamera(this, chase);
    if (CameraLerpSR* intro = lerpSR.get()) intro->setEnabled(false);
    // With no chase camera switchCamera is not called, so the component also turns itself off
    // here.
    setEnabled(false);
    if (LevelManager* manager = LevelManager::StaticInstance(engine()).get()) manager->ControllAnimMenu();
}

}  // namespace game
