#include "game/scenes/level_props.h"

#include "game/level/collision_item.h"
#include "game/level/level_crashed.h"
#include "game/level/stones_sr.h"
#include "platform/engine/physics.h"
#include "platform/engine/scene_builder.h"

namespace game::levels {
namespace {

using engine::GameObject;
using engine::Shape;
using engine::Vec3;
namespace build = engine::build;

const char* propName(PropKind kind) {
    switch (kind) {
        case PropKind::Cone:
            return "Cone";
        case PropKind::Barrier:
            return "Barrier";
        case PropKind::ParkedCar:
            return "ParkedCar";
        case PropKind::Bollard:
            return "Bollard";
        case PropKind::Drum:
            return "Drum";
        case PropKind::Wall:
            return "Wall";
        case PropKind::CrashZone:
            return "CrashZone";
        case PropKind::Stone:
            return "Stone";
    }
    return "Prop";
}

/// A solid shape standing on the ground at the root's origin, colliding as its box; a counted one takes a
/// hit off the collision limit.
void solid(GameObject* root, Shape shape, const Prop& prop, engine::MaterialRef material) {
    GameObject* body =
        build::shape("Shape", root, shape, {0, prop.size.y / 2, 0}, prop.size, std::move(material));
    body->addComponent<engine::BoxCollider>();
    if (prop.counted) body->addComponent<CollisionItem>();
}

void buildCrashZone(GameObject* root, const Prop& prop, LevelMaterials& m, const HazardLinks& links) {
    build::shape("Stripes", root, Shape::Plane, {0, 0.03f, 0}, {prop.size.x, 1, prop.size.z}, m.crash);
    auto* trigger = root->addComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = {prop.size.x, 2, prop.size.z};
    trigger->center = {0, 1, 0};
    auto* zone = root->addComponent<LevelCrashed>();
    zone->levelFailed = links.failedPanel;
    zone->controllObj = links.controls;
}

void buildStone(GameObject* root, const Prop& prop, LevelMaterials& m) {
    // The stone is its own object so that it can roll away once it is knocked.
    root->setTag("stone");
    auto* look = root->addComponent<engine::MeshRenderer>();
    look->shape = Shape::Sphere;
    look->material = m.stone;
    root->transform().setLocalScale(prop.size);
    root->transform().setLocalPosition(prop.position + Vec3(0, prop.size.y / 2, 0));
    root->addComponent<engine::SphereCollider>();
    root->addComponent<StonesSR>();
}

}  // namespace

GameObject* buildCarShape(GameObject* parent, const char* name, Vec3 size, engine::MaterialRef paint,
                          LevelMaterials& m) {
    GameObject* root = build::empty(name, parent);
    float bodyHeight = size.y * 0.55f;
    build::shape("Body", root, Shape::Box, {0, 0.3f + bodyHeight / 2, 0}, {size.x, bodyHeight, size.z},
                 std::move(paint));
    build::shape("Cabin", root, Shape::Box, {0, 0.3f + bodyHeight + size.y * 0.2f, -size.z * 0.05f},
                 {size.x * 0.88f, size.y * 0.4f, size.z * 0.5f}, m.glass);
    for (int i = 0; i < 4; ++i) {
        float x = (i % 2 ? 0.5f : -0.5f) * (size.x - 0.1f), z = (i < 2 ? 0.32f : -0.32f) * size.z;
        build::shape("Wheel", root, Shape::Cylinder, {x, 0.33f, z}, {0.66f, 0.22f, 0.66f}, m.tyre,
                     {0, 0, 90});
    }
    return root;
}

GameObject* buildProp(GameObject* parent, const Prop& prop, LevelMaterials& m, const HazardLinks& links) {
    GameObject* root = build::empty(propName(prop.kind), parent, prop.position);
    root->transform().setLocalEulerAngles({0, prop.yaw, 0});
    auto paint = [&](engine::MaterialRef fallback) { return prop.color ? m.paint(*prop.color) : fallback; };
    switch (prop.kind) {
        case PropKind::Cone:
            solid(root, Shape::Cone, prop, paint(m.cone));
            break;
        case PropKind::Bollard:
            solid(root, Shape::Cylinder, prop, paint(m.bollard));
            break;
        case PropKind::Drum:
            solid(root, Shape::Cylinder, prop, paint(m.drum));
            break;
        case PropKind::Barrier:
            solid(root, Shape::Box, prop, paint(m.barrier));
            break;
        case PropKind::Wall:
            solid(root, Shape::Box, prop, paint(m.wall));
            break;
        case PropKind::ParkedCar: {
            buildCarShape(root, "Shape", prop.size, paint(m.paint(engine::Color::hex(0x7f8c8d))), m);
            auto* box = root->addComponent<engine::BoxCollider>();
            box->size = prop.size;
            box->center = {0, prop.size.y / 2, 0};
            break;
        }
        case PropKind::CrashZone:
            buildCrashZone(root, prop, m, links);
            break;
        case PropKind::Stone:
            buildStone(root, prop, m);
            break;
    }
    return root;
}

}  // namespace game::levels
