/*
 * Places a camera around a vehicle from a stored yaw, pitch and distance. On start the angles are
 * seeded from the camera's own rotation and a target is handed to follow, which looks up the
 * components the later steps use. From then on lateUpdate refreshes the held flag, lets
 * readTouches change the angles or the field of view, and rebuilds rotation and position from
 * them. The held flag lives in a per-engine service, so the orbit cameras of one engine share it.
 */
#include "platform/vehicle/orbit_camera.h"

#include <algorithm>

#include "platform/engine/camera.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/vehicle/control_button.h"
#include "platform/vehicle/level_link.h"
#include "platform/vehicle/vehicle_controller.h"

namespace vehicle {
namespace {
// The drag factors were tuned per physics step; they stay tied to it.
constexpr float kDragStep = 0.02f;
constexpr float kMinFov = 15.0f;
constexpr float kMaxFov = 60.0f;
}  // namespace

namespace {
// Whether a driving control is held, for the whole run of one engine.
struct OrbitState : engine::System {
    bool cameraMoving = false;
};
}  // namespace

bool& OrbitCamera::isCameramoving(engine::Engine& engine) {
    return engine.service<OrbitState>().cameraMoving;
}

void OrbitCamera::describe(engine::ClassBuilder<OrbitCamera>& c) {
    c.field("target", &OrbitCamera::target)
        .field("distance", &OrbitCamera::distance)
        .field("xSpeed", &OrbitCamera::xSpeed)
        .field("ySpeed", &OrbitCamera::ySpeed)
        .field("yMinLimit", &OrbitCamera::yMinLimit)
        .field("yMaxLimit", &OrbitCamera::yMaxLimit)
        .field("x", &OrbitCamera::x)
        .field("y", &OrbitCamera::y)
        .staticField("isCameramoving", &OrbitCamera::isCameramoving)
        .field("playerSr", &OrbitCamera::playerSr)
        .field("playerRigid", &OrbitCamera::playerRigid)
        .field("perspectiveZoomSpeed", &OrbitCamera::perspectiveZoomSpeed);
}

PARKING_REGISTER_CLASS(OrbitCamera);

void OrbitCamera::start() {
    engine::Vec3 angles = transform().eulerAngles();
    x = angles.y;
    y = angles.x;
    if (auto* body = getComponent<engine::Rigidbody>()) body->setFreezeRotation(true);
    follow(target ? target.get() : levelVehicle(engine()));
}

// Null is accepted: the driving component and body are cleared, and lateUpdate then leaves the
// camera where it is.
void OrbitCamera::follow(engine::GameObject* vehicle) {
    target = vehicle;
    playerSr = vehicle ? vehicle->getComponent<VehicleController>() : nullptr;
    update();
}

void OrbitCamera::update() {
    engine::Rigidbody* body = target ? target->getComponent<engine::Rigidbody>() : nullptr;
    if (playerRigid.get() != body) playerRigid = body;
}

// Needs playerSr to be set, which lateUpdate tests before the call; empty button slots are
// skipped.
bool OrbitCamera::controlHeld() const {
    const VehicleController& vehicle = *playerSr;
    for (const auto& button : vehicle.controlButtons)
        if (button && button->isBtnPressingOK) return true;
    return vehicle.steeringWheelTouched;
}

void OrbitCamera::readTouches() {
    const auto& touches = engine().input().touches();
    if (touches.size() == 1 && touches[0].phase == engine::TouchPhase::Moved) {
        x += touches[0].deltaPosition.x * xSpeed * kDragStep;
        y -= touches[0].deltaPosition.y * ySpeed * kDragStep;
    } else if (touches.size() == 2 && touches[0].phase == engine::TouchPhase::Moved) {
        const engine::Touch& a = touches[0];
        const engine::Touch& b = touches[1];
        // Taking off each finger's movement gives the previous gap. Fingers spreading from 100 to
        // 120 pixels change the field of view by -20 * 0.5 = -10 degrees at the default speed,
        // which zooms in.
        float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
        float now = glm::length(a.position - b.position);
        if (engine::Camera* camera = engine::Camera::main())
            camera->fieldOfView =
                std::clamp(camera->fieldOfView + (before - now) * perspectiveZoomSpeed, kMinFov, kMaxFov);
    }
}

void OrbitCamera::lateUpdate() {
    if (levelLink(engine()).panelOpen()) return;
    engine::GameObject* orbited = target.get();
    if (!orbited) return;
    bool& moving = isCameramoving(engine());
    // Without a driving component the flag keeps its last value.
    if (playerSr) moving = controlHeld();
    if (!moving) {
        readTouches();
        y = ClampAngle(y, yMinLimit, yMaxLimit);
    }
    engine::Quat rotation = engine::eulerToQuat({y, x, 0});
    engine::Vec3 centre(engine::interpolatedLocalToWorld(orbited->transform())[3]);
    transform().setRotation(rotation);
    // The offset turns with the camera: at distance 10 it sits ten units behind the centre and one
    // above it, along the camera's own axes.
    transform().setPosition(rotation * engine::Vec3(0, 1, -distance) + centre);
}

// With limits -20 and 80, 370 wraps to 10 and passes, while 90 stops at 80.
float OrbitCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    if (angle < min) return min;
    if (angle > max) return max;
    return angle;
}

}  // namespace vehicle
