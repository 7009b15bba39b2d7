/*
 * Builds the place free mode starts from: a round stand where the vehicles wait, a straight road
 * from it to the gateway, and an arch over the gateway with the goal inside. All of it hangs under
 * one root object, which the caller gets back together with the goal.
 */
#include "game/scenes/level_free_mode.h"

#include <cmath>

#include "game/scenes/level_content.h"
#include "game/scenes/level_track.h"
#include "platform/engine/physics.h"
#include "platform/engine/scene_builder.h"

namespace game::levels {
namespace {

using engine::GameObject;
using engine::Shape;
using engine::Vec3;
namespace build = engine::build;

void buildArch(GameObject* parent, const Area& gate, LevelMaterials& m) {
    GameObject* arch = build::empty("Arch", parent, {gate.center.x, 0, gate.center.y});
    arch->transform().setLocalEulerAngles({0, gate.yaw, 0});
    // The pillars are 1 wide, so 0.6 past the edge leaves their inner faces 0.1 outside the
    // gateway.
    float half = gate.size.x / 2 + 0.6f;
    for (float side : {-1.0f, 1.0f})
        build::shape("Pillar", arch, Shape::Box, {side * half, 2.75f, 0}, {1, 5.5f, 1}, m.wall)
            ->addComponent<engine::BoxCollider>();
    build::shape("Beam", arch, Shape::Box, {0, 5.9f, 0}, {2 * half + 1, 0.8f, 1}, m.gateway);
}

}  // namespace

FreeModeStand buildFreeModeStand(const FreeModeData& data, LevelMaterials& m) {
    FreeModeStand stand;
    stand.root = build::empty("FreemodeStand");
    Vec3 at = data.stand.position;
    build::shape("Stand", stand.root, Shape::Cylinder, at + Vec3(0, 0.03f, 0), {8, 0.06f, 8}, m.stand);
    engine::Vec2 from{at.x, at.z}, to = data.gateway.center;
    engine::Vec2 along = to - from;
    float length = std::hypot(along.x, along.y);
    // An area's length runs along Z, so the yaw is atan2(x, z): a gateway straight along +X from
    // the stand gives 90 degrees.
    groundPatch("Road", stand.root,
                {(from + to) * 0.5f, {10, length}, std::atan2(along.x, along.y) * 57.2957795f}, 0.02f,
                m.road);
    buildArch(stand.root, data.gateway, m);
    Pose gate{{data.gateway.center.x, 0, data.gateway.center.y}, {0, data.gateway.yaw, 0}};
    stand.gateway = buildGoal("Gateway", stand.root, gate, data.gateway.size, m.gateway);
    return stand;
}

}  // namespace game::levels
