/*
 * Builds the props of a level from their data. buildProp places and turns a root object, then a
 * switch on the kind adds the look, the collider and any gameplay component. Plain obstacles share
 * one path, while crash zones, stones and parked cars each put their collider on the root.
 * buildCarShape can also be called on its own, and picks a body from its parent's position.
 */
#include "game/scenes/level_props.h"

#include <cmath>
#include <iterator>

#include "game/level/collision_item.h"
#include "game/level/level_crashed.h"
#include "game/level/stones_sr.h"
#include "platform/engine/physics.h"
#include "platform/engine/scene_builder.h"
#include "platform/engine/vehicle_bodies.h"
#include "platform/vehicle/vehicle_look.h"

namespace game::levels {
namespace {

using engine::GameObject;
using engine::Shape;
using engine::Vec3;
namespace build = engine::build;

// With no default case, a compiler that checks enum switches can point out a kind left unnamed; a
// value outside the enum gets the name after the switch.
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
    // Lifted by half its height so that the base rests at the root: a prop 1 high has its centre
    // at 0.5.
    GameObject* body =
        build::shape("Shape", root, shape, {0, prop.size.y / 2, 0}, prop.size, std::move(material));
    body->addComponent<engine::BoxCollider>();
    // Only shapes built by this function look at `counted`; parked cars, crash zones and stones do
    // not read it.
    if (prop.counted) body->addComponent<CollisionItem>();
}

void buildCrashZone(GameObject* root, const Prop& prop, LevelMaterials& m, const HazardLinks& links) {
    // Raised slightly, as two surfaces at the same height would flicker against each other.
    build::shape("Stripes", root, Shape::Plane, {0, 0.03f, 0}, {prop.size.x, 1, prop.size.z}, m.crash);
    auto* trigger = root->addComponent<engine::BoxCollider>();
    // A trigger reports contact without pushing back, so a vehicle can drive into the zone. With
    // height 2 and centre 1 the box reaches from the ground to 2 above it.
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
    look->shape = Shape::Rock;
    look->material = m.stone;
    root->transform().setLocalScale(prop.size);
    // Replaces the position buildProp gave the root, since here the root is the stone and its
    // centre must sit half its height up. A stone 0.6 high placed at y 0 ends at y 0.3. The yaw
    // set earlier is kept.
    root->transform().setLocalPosition(prop.position + Vec3(0, prop.size.y / 2, 0));
    root->addComponent<engine::SphereCollider>();
    root->addComponent<StonesSR>();
}

}  // namespace

// The parent must already be in place, because its position chooses the body; the same spot gives
// the same car every time. Of `size` only the length is used.
GameObject* buildCarShape(GameObject* parent, const char* name, Vec3 size, engine::MaterialRef paint) {
    // Parked cars come as the three car bodies, picked by where they stand.
    static constexpr vehicle::BodyStyle kStyles[] = {vehicle::BodyStyle::Car, vehicle::BodyStyle::Hatchback,
                                                     vehicle::BodyStyle::Coupe};
    GameObject* root = build::empty(name, parent);
    const Vec3 at = parent ? parent->transform().position() : Vec3(0);
    // Taking the absolute value before the cast keeps a negative sum from wrapping to a huge
    // index. At x 3, z 1 the sum is 34, and 34 % 3 = 1 picks the hatchback; with no parent the sum
    // is 0, which picks the first style.
    const auto pick = static_cast<size_t>(std::abs(std::lround(at.x * 7 + at.z * 13))) % std::size(kStyles);
    vehicle::buildVehicleLook(root, kStyles[pick], std::move(paint), vehicle::VehicleTuning::car());
    // The body fits the size it is given (a level's parked car may be a little shorter or longer).
    const float length = engine::bodyProfile(engine::Shape::SedanBody).box().size.z;
    // Stretches along the length only, measured against the sedan profile whichever body was
    // picked. If that profile were 4 long, a size.z of 4.4 would give a factor of 1.1.
    root->transform().setLocalScale({1, 1, size.z / length});
    return root;
}

// Position and yaw are set before the switch, as buildCarShape reads the root's position. `m` is
// non-const because a new colour adds to its caches.
GameObject* buildProp(GameObject* parent, const Prop& prop, LevelMaterials& m, const HazardLinks& links) {
    GameObject* root = build::empty(propName(prop.kind), parent, prop.position);
    root->transform().setLocalEulerAngles({0, prop.yaw, 0});
    // A prop's own colour wins over the material of its kind. Crash zones and stones do not use
    // this and keep their fixed materials.
    auto paint = [&](engine::MaterialRef fallback) { return prop.color ? m.paint(*prop.color) : fallback; };
    switch (prop.kind) {
        case PropKind::Cone:
            solid(root, Shape::TrafficCone, prop, paint(m.cone));
            break;
        case PropKind::Bollard:
            solid(root, Shape::Bollard, prop, paint(m.bollard));
            break;
        case PropKind::Drum:
            solid(root, Shape::Drum, prop, paint(m.drum));
            break;
        case PropKind::Barrier:
            solid(root, Shape::Barrier, prop, paint(m.barrier));
            break;
        case PropKind::Wall:
            solid(root, Shape::Box, prop, paint(m.wall));
            break;
        case PropKind::ParkedCar: {
            buildCarShape(root, "Shape", prop.size,
                          m.carPaint(prop.color.value_or(engine::Color::hex(0x7f8c8d))));
            // The box goes on the root rather than on the car shape, whose length scale would
            // otherwise stretch it a second time. It takes the full prop size, raised by half the
            // height to stand on the ground.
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
