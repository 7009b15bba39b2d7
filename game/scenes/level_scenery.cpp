#include "game/scenes/level_scenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

#include "game/level/level_context.h"
#include "platform/engine/physics.h"
#include "platform/engine/point_light.h"
#include "platform/engine/scene_builder.h"

namespace game::levels {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Shape;
using engine::Vec3;
namespace build = engine::build;

/// The scenery's own dice: the same seed gives the same town in every build, whatever the game's random does.
class Dice {
public:
    explicit Dice(unsigned seed) : state_(seed * 2654435761u + 1) {}
    float unit() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ % 100000u) / 100000.0f;
    }
    float range(float low, float high) { return low + (high - low) * unit(); }

private:
    uint32_t state_;
};

struct Item {
    GameObject* parent;
    Vec3 at;
    Dice& dice;
    engine::MaterialRef paint;
    /// Half the size of the block it stands on; zero outside the walls, where there is room enough.
    engine::Vec2 block{0, 0};
};

// Solid where a vehicle can reach it, on a block; outside the walls it would only cost the physics its time.
void solidOnBlock(GameObject* shape, const Item& it) {
    if (it.block.x > 0.0f) shape->addComponent<engine::BoxCollider>();
}

// A building keeps this far inside its block's kerb.
constexpr float kBuildingSetBack = 1.0f;

// Where along one axis a building of `size` stands: moved in from `at` so that it keeps inside the block.
float withinBlock(float at, float size, float blockHalf) {
    if (blockHalf <= 0.0f) return at;
    const float reach = std::max(0.0f, blockHalf - kBuildingSetBack - size / 2);
    return std::clamp(at, -reach, reach);
}

using ItemBuilder = std::function<void(const Item&, LevelMaterials&)>;

void building(const Item& it, LevelMaterials& m) {
    float w = it.dice.range(7, 14), d = it.dice.range(7, 14), h = it.dice.range(8, 32);
    const Vec3 at{withinBlock(it.at.x, w, it.block.x), it.at.y, withinBlock(it.at.z, d, it.block.y)};
    // Solid, so that a vehicle that has ridden up the kerb stops at its face instead of sinking in.
    solidOnBlock(build::shape("Building", it.parent, Shape::Box, at + Vec3(0, h / 2, 0), {w, h, d},
                              m.facade(it.paint->color)),
                 it);
}

void tree(const Item& it, LevelMaterials& m) {
    float s = it.dice.range(0.8f, 1.3f);
    GameObject* root = build::empty("Tree", it.parent, it.at);
    root->transform().setLocalEulerAngles({0, it.dice.range(0, 360), 0});
    solidOnBlock(build::shape("Trunk", root, Shape::Cylinder, {0, 1.1f * s, 0},
                              {0.4f * s, 2.2f * s, 0.4f * s}, m.trunk),
                 it);
    build::shape("Crown", root, Shape::TreeCrown, {0, 3.3f * s, 0}, {3.4f * s, 3.0f * s, 3.2f * s}, it.paint);
}

void pine(const Item& it, LevelMaterials& m) {
    float s = it.dice.range(0.8f, 1.4f);
    GameObject* root = build::empty("Pine", it.parent, it.at);
    solidOnBlock(build::shape("Trunk", root, Shape::Cylinder, {0, 0.75f * s, 0},
                              {0.35f * s, 1.5f * s, 0.35f * s}, m.trunk),
                 it);
    build::shape("Crown", root, Shape::PineCrown, {0, 4.0f * s, 0}, {3.0f * s, 5.4f * s, 3.0f * s}, it.paint);
}

// The lamp's mesh fills this box: pole at the back, the head at the end of its arm toward +Z.
const Vec3 kLampSize{0.6f, 6.2f, 1.7f};
const float kLampPost = 0.3f;

// On a block's edge the arm reaches out over the road, so that its light falls there; outside the walls it
// points either way.
float lampYaw(const Item& it, float coin) {
    if (it.block.x <= 0.0f) return coin < 0.5f ? 0.0f : 180.0f;
    const bool onSide = it.block.x - std::abs(it.at.x) < it.block.y - std::abs(it.at.z);
    if (onSide) return it.at.x > 0 ? 90.0f : 270.0f;
    return it.at.z > 0 ? 0.0f : 180.0f;
}

void lamp(const Item& it, LevelMaterials& m) {
    GameObject* root = build::empty("Lamp", it.parent, it.at);
    root->transform().setLocalEulerAngles({0, lampYaw(it, it.dice.unit()), 0});
    build::shape("Pole", root, Shape::StreetLamp, {0, kLampSize.y / 2, 0}, kLampSize, m.lamp);
    // Only the post is solid; the arm is overhead.
    GameObject* post = build::empty("Post", root, {0, kLampSize.y / 2, -kLampSize.z / 2 + kLampPost / 2});
    post->transform().setLocalScale({kLampPost, kLampSize.y, kLampPost});
    solidOnBlock(post, it);
    const Vec3 head{0, kLampSize.y - 0.3f, kLampSize.z / 2 - 0.35f};
    // A flat lens: a disc this small shows no curve, and a lamp's sphere would have more corners than its pole.
    build::shape("Light", root, Shape::Cylinder, head, {0.42f, 0.12f, 0.42f}, m.lampLight)
        ->getComponent<engine::MeshRenderer>()
        ->castShadows = false;
    if (m.night) build::empty("Glow", root, head + Vec3(0, -0.3f, 0))->addComponent<engine::PointLight>();
}

void rock(const Item& it, LevelMaterials&) {
    float w = it.dice.range(1.5f, 4), h = it.dice.range(0.8f, 2.2f);
    build::shape("Rock", it.parent, Shape::Rock, it.at + Vec3(0, h * 0.4f, 0), {w, h, w * 0.8f}, it.paint,
                 {0, it.dice.range(0, 360), 0});
}

void cactus(const Item& it, LevelMaterials&) {
    float h = it.dice.range(2, 4);
    GameObject* root = build::empty("Cactus", it.parent, it.at);
    build::shape("Stem", root, Shape::Capsule, {0, h / 2, 0}, {0.6f, h, 0.6f}, it.paint);
    build::shape("Arm", root, Shape::Capsule, {0.6f, h * 0.6f, 0}, {0.4f, h * 0.4f, 0.4f}, it.paint);
}

void container(const Item& it, LevelMaterials&) {
    int stack = 1 + static_cast<int>(it.dice.unit() * 3);
    float yaw = it.dice.unit() < 0.5f ? 0 : 90;
    // Solid, and kept inside the block like a building.
    const Vec3 size = yaw == 0 ? Vec3(2.5f, 2.6f, 6.1f) : Vec3(6.1f, 2.6f, 2.5f);
    const Vec3 at{withinBlock(it.at.x, size.x, it.block.x), it.at.y,
                  withinBlock(it.at.z, size.z, it.block.y)};
    for (int i = 0; i < stack; ++i)
        solidOnBlock(build::shape("Container", it.parent, Shape::Box, at + Vec3(0, 1.3f + 2.6f * i, 0),
                                  {2.5f, 2.6f, 6.1f}, it.paint, {0, yaw, 0}),
                     it);
}

void crane(const Item& it, LevelMaterials&) {
    GameObject* root = build::empty("Crane", it.parent, it.at);
    root->transform().setLocalEulerAngles({0, it.dice.range(0, 360), 0});
    build::shape("Tower", root, Shape::Box, {0, 12, 0}, {1.6f, 24, 1.6f}, it.paint);
    build::shape("Jib", root, Shape::Box, {0, 24.5f, 6}, {1, 1, 22}, it.paint);
}

const std::map<std::string, ItemBuilder, std::less<>>& itemBuilders() {
    static const std::map<std::string, ItemBuilder, std::less<>> builders = {
        {"building", building}, {"tree", tree},     {"pine", pine},           {"lamp", lamp},
        {"rock", rock},         {"cactus", cactus}, {"container", container}, {"crane", crane}};
    return builders;
}

/// A point on a block's top, in its local space; lamps keep to the edge by the road.
Vec3 onBlock(const BlockSite& site, Dice& dice, bool edge) {
    float hx = site.area.size.x / 2 - 2, hz = site.area.size.y / 2 - 2;
    float x = dice.range(-hx, hx), z = dice.range(-hz, hz);
    if (edge) {
        float sign = dice.unit() < 0.5f ? -1.0f : 1.0f;
        if (dice.unit() < 0.5f)
            x = sign * (hx + 1);
        else
            z = sign * (hz + 1);
    }
    return {x, kBlockHeight, z};
}

/// A point in the band outside the walls.
Vec3 inBand(engine::Vec2 half, Dice& dice) {
    const float inner = 10, outer = 60;
    float side = dice.unit() * 4;
    float along = dice.range(-1, 1), depth = dice.range(inner, outer);
    if (side < 1) return {along * (half.x + outer), 0, half.y + depth};
    if (side < 2) return {along * (half.x + outer), 0, -half.y - depth};
    if (side < 3) return {half.x + depth, 0, along * (half.y + outer)};
    return {-half.x - depth, 0, along * (half.y + outer)};
}

void spreadOut(const ScenerySpread& spread, GameObject* band, const std::vector<BlockSite>& blocks,
               engine::Vec2 half, LevelMaterials& m) {
    auto builder = itemBuilders().find(spread.kind);
    if (builder == itemBuilders().end()) return;
    Dice dice(spread.seed);
    for (int i = 0; i < spread.count; ++i) {
        Color color = spread.colors.empty() ? Color::hex(0x9e9e9e) : spread.colors[i % spread.colors.size()];
        if (spread.onBlocks && !blocks.empty()) {
            const BlockSite& site = blocks[static_cast<size_t>(dice.unit() * blocks.size()) % blocks.size()];
            builder->second({site.object, onBlock(site, dice, spread.kind == "lamp"), dice, m.paint(color),
                             site.area.size * 0.5f},
                            m);
        } else {
            builder->second({band, inBand(half, dice), dice, m.paint(color)}, m);
        }
    }
}

void buildGround(GameObject* root, engine::Vec2 half, LevelMaterials& m) {
    GameObject* ground = build::shape("Ground", root, Shape::Plane, {0, 0, 0},
                                      {2 * half.x + 160, 1, 2 * half.y + 160}, m.ground);
    ground->addComponent<engine::GroundCollider>();
    ground->setTag(level::kGroundTag);
    const float h = 2.5f, t = 1.0f;
    struct Side {
        Vec3 at, size;
    } sides[] = {{{0, h / 2, half.y}, {2 * half.x, h, t}},
                 {{0, h / 2, -half.y}, {2 * half.x, h, t}},
                 {{half.x, h / 2, 0}, {t, h, 2 * half.y}},
                 {{-half.x, h / 2, 0}, {t, h, 2 * half.y}}};
    for (const Side& side : sides)
        build::shape("Wall", root, Shape::Box, side.at, side.size, m.wall)
            ->addComponent<engine::BoxCollider>();
}

}  // namespace

GameObject* buildScenery(const LevelSet& set, const SceneLook& look, LevelMaterials& m,
                         const std::vector<BlockSite>& blocks) {
    GameObject* root = build::empty("Scenery");
    buildGround(root, set.worldHalfSize, m);
    GameObject* band = build::empty("Surroundings", root);
    for (const ScenerySpread& spread : look.scenery) spreadOut(spread, band, blocks, set.worldHalfSize, m);
    return root;
}

}  // namespace game::levels
