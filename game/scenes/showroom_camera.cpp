#include "game/scenes/showroom_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/device.h"
#include "platform/vehicle/vehicle_look.h"
#include "platform/vehicle/vehicle_tuning.h"

namespace game {
namespace {

/// The camera looks down on the vehicle from this far above its line to it, in degrees.
constexpr float kElevation = 13.0f;
/// The view's share the vehicle may fill: the list's title and buttons take the rest.
constexpr float kFill = 0.95f;
/// How fast the camera closes on its place, per second.
constexpr float kEasing = 6.0f;

float radians(float degrees) {
    return degrees * 3.14159265f / 180.0f;
}

}  // namespace

ShowroomFraming showroomFraming(engine::Vec3 size, float clearance, float verticalFov, float aspect) {
    const float height = size.y + clearance;
    // Whatever the heading, the body stays inside the sphere about its middle.
    const float radius = 0.5f * std::sqrt(size.x * size.x + height * height + size.z * size.z);
    const float halfVertical = radians(verticalFov) / 2;
    const float halfHorizontal = std::atan(std::tan(halfVertical) * std::max(aspect, 0.1f));
    const float halfView = std::min(halfVertical, halfHorizontal);
    // Looking a little below the middle lifts the vehicle clear of the buttons under it.
    return {radius / (kFill * std::sin(halfView)), 0.35f * height};
}

void ShowroomCamera::describe(engine::ClassBuilder<ShowroomCamera>& c) {
    c.field("list", &ShowroomCamera::list).field("point", &ShowroomCamera::point);
}

PARKING_REGISTER_CLASS(ShowroomCamera);

bool ShowroomCamera::ready() const {
    return list && point && getComponent<engine::Camera>();
}

ShowroomFraming ShowroomCamera::wanted() const {
    // The list's vehicles are numbered as the body styles.
    const auto style = static_cast<vehicle::BodyStyle>(std::clamp(list->ID, 0, vehicle::kBodyStyleCount - 1));
    const vehicle::VehicleTuning tuning = vehicle::VehicleTuning::forKind(vehicle::kindOf(style));
    const engine::Device& screen = engine().device();
    const float aspect = static_cast<float>(screen.screenWidth()) / std::max(screen.screenHeight(), 1);
    return showroomFraming(tuning.bodySize, tuning.bodyClearance, getComponent<engine::Camera>()->fieldOfView,
                           aspect);
}

void ShowroomCamera::place() {
    const engine::Vec3 lookAt = point->transform().position() + engine::Vec3{0, shown_.lookHeight, 0};
    const float elevation = radians(kElevation);
    transform().setPosition(lookAt +
                            engine::Vec3{0, std::sin(elevation), -std::cos(elevation)} * shown_.distance);
    transform().lookAt(lookAt);
}

void ShowroomCamera::start() {
    if (!ready()) return;
    shown_ = wanted();
    place();
}

void ShowroomCamera::lateUpdate() {
    if (!ready()) return;
    const ShowroomFraming goal = wanted();
    const float step = 1.0f - std::exp(-kEasing * engine().clock().unscaledDeltaTime);
    shown_.distance += (goal.distance - shown_.distance) * step;
    shown_.lookHeight += (goal.lookHeight - shown_.lookHeight) * step;
    place();
}

}  // namespace game
