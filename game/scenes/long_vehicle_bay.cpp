#include "game/scenes/long_vehicle_bay.h"

#include <algorithm>
#include <cmath>

namespace game::levels {
namespace {

using engine::Vec3;

// Room a vehicle needs round its chassis in a bay: across in all, and along in all, metres.
constexpr float kRoomAcross = 0.6f, kRoomAlong = 0.6f;
// A long bay leaves this much room across and along.
constexpr float kLongRoomAcross = 1.0f, kLongRoomAlong = 2.0f;
// From a bay's mouth to the middle of the aisle in front of it, metres.
constexpr float kToAisleMiddle = 4.0f;
// A way-point this far from the long bay tells which way the aisle is driven.
constexpr float kApproachDistance = 6.0f;

Vec3 headingOf(float yawDegrees) {
    const float radians = glm::radians(yawDegrees);
    return {std::sin(radians), 0, std::cos(radians)};
}

bool wideEnough(const LevelData& level, Vec3 bodySize) {
    return bodySize.x + kRoomAcross <= level.goalSize.x;
}

bool fits(const LevelData& level, Vec3 bodySize) {
    return wideEnough(level, bodySize) && bodySize.z + kRoomAlong <= level.goalSize.y;
}

// The heading along the aisle that the route drives as it comes to `centre`.
float aisleYaw(const LevelData& level, Vec3 centre, float bayYaw) {
    Vec3 from = level.spawn.position;
    for (const Vec3& point : level.autopilot.route)
        if (glm::distance(Vec3(point.x, 0, point.z), Vec3(centre.x, 0, centre.z)) > kApproachDistance)
            from = point;
    const float across = bayYaw + 90.0f;
    return glm::dot(centre - from, headingOf(across)) >= 0.0f ? across : across + 180.0f;
}

}  // namespace

LevelData levelForVehicle(const LevelData& level, Vec3 bodySize) {
    if (fits(level, bodySize)) return level;
    LevelData played = level;
    // A bay backed into opens ahead of the parked vehicle, one driven into behind it.
    const float opensAhead = level.autopilot.stage ? 1.0f : -1.0f;
    const Vec3 heading = headingOf(level.goal.euler.y);
    const Vec3 mouth = level.goal.position + heading * (opensAhead * level.goalSize.y / 2);
    const float length = bodySize.z + kLongRoomAlong;
    Vec3 centre;
    if (wideEnough(level, bodySize)) {
        // A wide bay at the end of a road grows deeper from its mouth.
        centre = mouth - heading * (opensAhead * length / 2);
        played.goal.position = centre;
        played.goalSize.y = length;
    } else {
        centre = mouth + heading * (opensAhead * kToAisleMiddle);
        played.goal = {centre, {0, aisleYaw(level, centre, level.goal.euler.y), 0}};
        played.goalSize = {std::max(level.goalSize.x, bodySize.x + kLongRoomAcross), length};
    }
    played.finishMarker = centre + (level.finishMarker - level.goal.position);
    played.autopilot.stage.reset();
    played.autopilot.reverse.clear();
    return played;
}

}  // namespace game::levels
