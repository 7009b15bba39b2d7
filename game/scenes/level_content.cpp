/*
 * Builds the scene objects of a whole level set up front, grouped under one root per kind.
 * buildLevelObjects adapts each level to the vehicle's body size and hands it to buildLevel, which
 * appends one entry to each list, so an index means the same level everywhere. Levels, goals and
 * finish markers are left inactive, while spawns and camera poses are plain empty objects that
 * stay active.
 */
#include "game/scenes/level_content.h"

#include <cstdio>

#include "game/scenes/long_vehicle_bay.h"
#include "platform/engine/physics.h"
#include "platform/engine/scene_builder.h"

namespace game::levels {
namespace {

using engine::GameObject;
using engine::Shape;
using engine::Vec3;
namespace build = engine::build;

GameObject* posed(const std::string& name, GameObject* parent, const Pose& pose) {
    GameObject* object = build::empty(name, parent, pose.position);
    object->transform().setLocalEulerAngles(pose.euler);
    return object;
}

// Returns its argument so that building and hiding can be written as one expression.
GameObject* inactive(GameObject* object) {
    object->setActive(false);
    return object;
}

/// A spinning arrow over the bay that says "here".
GameObject* buildFinishMarker(const std::string& name, GameObject* parent, Vec3 at, LevelMaterials& m) {
    GameObject* marker = build::empty(name, parent, at);
    build::shape("Arrow", marker, Shape::Cone, {0, 0, 0}, {1.2f, 1.6f, 1.2f}, m.marker, {180, 0, 0});
    build::shape("Sign", marker, Shape::Box, {0, 1.7f, 0}, {1.8f, 1.0f, 0.12f}, m.marker);
    return marker;
}

// The bay's edge, painted just inside it, so that the whole vehicle must be within the lines.
void buildBayLines(GameObject* goal, engine::Vec2 size, const engine::MaterialRef& lines) {
    // The lines lie at 0.045, just above the bay patch at 0.035, so the two surfaces do not fight
    // for the same depth.
    constexpr float kWidth = 0.16f, kHeight = 0.045f;
    GameObject* edge = build::empty("BayLines", goal);
    // Half a line width is taken off because each strip is centred on its position. For a bay 5
    // wide, x is 2.5 - 0.08 = 2.42, and the strip's outer edge falls exactly on 2.5.
    const float x = size.x / 2 - kWidth / 2, z = size.y / 2 - kWidth / 2;
    for (const float side : {-1.0f, 1.0f}) {
        build::shape("Side", edge, Shape::Plane, {side * x, kHeight, 0}, {kWidth, 1, size.y}, lines);
        build::shape("End", edge, Shape::Plane, {0, kHeight, side * z}, {size.x, 1, kWidth}, lines);
    }
}

void buildLevel(int index, const LevelData& level, LevelObjects& out, GameObject* roots[], LevelMaterials& m,
                const HazardLinks& links) {
    // `level` is as the chosen vehicle plays it: only the bay and the marker differ from the data.
    GameObject* object = inactive(build::empty(levelObjectName("Level", index), roots[0]));
    for (const Prop& prop : level.props) buildProp(object, prop, m, links);
    out.levels.push_back(object);
    // The material must be in the list before the goal is built, since the goal's lines take it
    // from bayLines.back().
    out.bayLines.push_back(engine::makeMaterial("bay lines", engine::colors::white, true));
    out.goals.push_back(inactive(buildGoal(levelObjectName("Goal", index).c_str(), roots[1], level.goal,
                                           level.goalSize, m.goal, out.bayLines.back())));
    out.spawns.push_back(posed(levelObjectName("Spawn", index), roots[2], level.spawn));
    out.finishMarkers.push_back(
        inactive(buildFinishMarker(levelObjectName("Finish", index), out.finishRoot, level.finishMarker, m)));
    out.playerCams.push_back(posed(levelObjectName("PlayerCam", index), roots[3], level.playerCam));
    out.parkCams.push_back(posed(levelObjectName("ParkCam", index), roots[4], level.parkCam));
}

}  // namespace

std::string levelObjectName(const char* prefix, int levelIndex) {
    char number[16];
    // The index counts from 0 and the name from 1, padded to two digits: index 0 with "Goal" gives
    // "Goal01".
    std::snprintf(number, sizeof number, "%02d", levelIndex + 1);
    return prefix + std::string(number);
}

GameObject* buildGoal(const char* name, GameObject* parent, const Pose& pose, engine::Vec2 size,
                      engine::MaterialRef material, engine::MaterialRef lines) {
    GameObject* goal = posed(name, parent, pose);
    goal->setTag("Manager");
    // The second part of the bay size is its length along z, hence size.y in the z place here and
    // in the trigger.
    build::shape("Bay", goal, Shape::Plane, {0, 0.035f, 0}, {size.x, 1, size.y}, std::move(material));
    if (lines) buildBayLines(goal, size, lines);
    auto* trigger = goal->addComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = {size.x, 2.5f, size.y};
    // Raising the centre by half the height of 2.5 makes the trigger reach from the goal's own
    // level up to 2.5.
    trigger->center = {0, 1.25f, 0};
    return goal;
}

LevelObjects buildLevelObjects(const LevelSet& set, LevelMaterials& m, const HazardLinks& links,
                               engine::Vec3 bodySize) {
    LevelObjects out;
    // buildLevel picks these roots by position (0 levels, 1 goals, 2 spawns, 3 driver views, 4 bay
    // views), so a reordering here must be matched there.
    GameObject* roots[] = {build::empty("Levels"), build::empty("EndPositions"),
                           build::empty("PlayerPositions"), build::empty("PlayerCamPositions"),
                           build::empty("ParkCamPositions")};
    out.finishRoot = build::empty("FinishMarkers");
    for (size_t i = 0; i < set.levels.size(); ++i)
        buildLevel(static_cast<int>(i), levelForVehicle(set.levels[i], bodySize), out, roots, m, links);
    return out;
}

}  // namespace game::levels
