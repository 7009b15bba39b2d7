#include "game/scenes/level_track.h"

#include <cmath>

#include "game/level/level_context.h"
#include "platform/engine/physics.h"
#include "platform/engine/scene_builder.h"

namespace game::levels {
namespace {

using engine::GameObject;
using engine::Shape;
using engine::Vec3;
namespace build = engine::build;

// Painted layers sit a little apart so they do not flicker into each other.
constexpr float kLotHeight = 0.012f;
constexpr float kRoadHeight = 0.02f;
constexpr float kBayHeight = 0.028f;

Area roadArea(const Road& road) {
    engine::Vec2 along = road.to - road.from;
    float length = std::hypot(along.x, along.y);
    float yaw = std::atan2(along.x, along.y) * 57.2957795f;
    return {(road.from + road.to) * 0.5f, {road.width, length}, yaw};
}

GameObject* groundShape(const char* name, GameObject* parent, Vec3 at, Vec3 size, Vec3 euler,
                        const engine::MaterialRef& material) {
    GameObject* shape = build::shape(name, parent, Shape::Box, at, size, material, euler);
    shape->addComponent<engine::BoxCollider>();
    shape->setTag(level::kGroundTag);
    return shape;
}

// The kerb's edge is bevelled: a square bar turned 45 degrees along each side, its top ridge on the kerb's
// edge, so that a wheel meets a slope and the vehicle rides up with a bump.
void buildBevels(GameObject* block, engine::Vec2 size, const engine::MaterialRef& material) {
    const float bar = kBlockHeight * std::sqrt(2.0f);
    for (const float side : {-1.0f, 1.0f}) {
        groundShape("Bevel", block, {side * size.x / 2, 0, 0}, {bar, bar, size.y}, {0, 0, 45}, material);
        groundShape("Bevel", block, {0, 0, side * size.y / 2}, {size.x, bar, bar}, {45, 0, 0}, material);
    }
}

BlockSite buildBlock(GameObject* parent, const Area& area, LevelMaterials& m) {
    GameObject* block = build::empty("Block", parent, {area.center.x, 0, area.center.y});
    block->transform().setLocalEulerAngles({0, area.yaw, 0});
    groundShape("Kerb", block, {0, kBlockHeight / 2, 0}, {area.size.x, kBlockHeight, area.size.y}, {0, 0, 0},
                m.kerb);
    buildBevels(block, area.size, m.kerb);
    build::shape("Lawn", block, Shape::Plane, {0, kBlockHeight + 0.01f, 0},
                 {area.size.x - 0.6f, 1, area.size.y - 0.6f}, m.lawn);
    return {block, area};
}

}  // namespace

GameObject* groundPatch(const char* name, GameObject* parent, const Area& area, float height,
                        engine::MaterialRef material) {
    return build::shape(name, parent, Shape::Plane, {area.center.x, height, area.center.y},
                        {area.size.x, 1, area.size.y}, std::move(material), {0, area.yaw, 0});
}

BuiltTrack buildTrack(const char* name, const TrackData& track, LevelMaterials& m, const HazardLinks& links) {
    BuiltTrack built;
    built.root = build::empty(name);
    for (const Road& road : track.roads) groundPatch("Road", built.root, roadArea(road), kRoadHeight, m.road);
    for (const Area& lot : track.lots) groundPatch("Lot", built.root, lot, kLotHeight, m.lot);
    for (const Area& row : track.bayRows) groundPatch("Bays", built.root, row, kBayHeight, m.bays);
    for (const Area& block : track.blocks) built.blocks.push_back(buildBlock(built.root, block, m));
    for (const Prop& prop : track.props) buildProp(built.root, prop, m, links);
    return built;
}

}  // namespace game::levels
