/*
 * Makes the materials of a level scene from its look. The fixed ones are filled in once by
 * makeLevelMaterials, while paints, car paints and facades are made on demand, each kind in its
 * own cache keyed by colour. Users of a colour therefore hold the same material, and a change to
 * it shows on all of them.
 */
#include "game/scenes/level_materials.h"

#include "platform/vehicle/vehicle_look.h"

namespace game::levels {
namespace {

using engine::Color;
using engine::Pattern;

engine::MaterialRef patterned(const char* name, Color color, Pattern pattern, bool emissive = false) {
    engine::MaterialRef material = engine::makeMaterial(name, color, emissive);
    material->pattern = pattern;
    return material;
}

}  // namespace

// A linear search by exact colour; `make` runs only on a miss. It is a plain function pointer, so
// a lambda passed here cannot capture anything. The reference is returned by value, so it stays
// good when the cache grows later.
engine::MaterialRef LevelMaterials::cached(Cache& cache, Color color, engine::MaterialRef (*make)(Color)) {
    for (const auto& [known, material] : cache)
        if (known == color) return material;
    cache.emplace_back(color, make(color));
    return cache.back().second;
}

engine::MaterialRef LevelMaterials::paint(Color color) {
    return cached(paints_, color, [](Color c) { return patterned("paint", c, Pattern::Plain); });
}

engine::MaterialRef LevelMaterials::carPaint(Color color) {
    return cached(carPaints_, color, vehicle::carPaint);
}

engine::MaterialRef LevelMaterials::facade(Color color) {
    auto lit = [](Color c) { return patterned("paint", c, Pattern::LitWindows); };
    auto plain = [](Color c) { return patterned("paint", c, Pattern::Windows); };
    // The unary plus turns each lambda into a function pointer; the two closure types have no
    // common type for the conditional. The cache key is the colour alone, so `night` must be set
    // before the first facade: one already made keeps its windows as they were.
    return cached(facades_, color, night ? +lit : +plain);
}

LevelMaterials makeLevelMaterials(const SceneLook& look) {
    LevelMaterials m;
    m.night = look.night;
    m.ground = engine::makeMaterial("ground", look.ground);
    m.ground->pattern = look.groundPattern;
    // Road, lot and bays share the look's road colour and differ only in pattern.
    m.road = patterned("road", look.road, Pattern::Road);
    m.lot = patterned("lot", look.road, Pattern::Concrete);
    m.bays = patterned("bays", look.road, Pattern::Parking);
    m.kerb = patterned("kerb", Color::hex(0xb9b4a8), Pattern::Kerb);
    m.lawn = patterned("lawn", look.blocks, Pattern::Grass);
    m.wall = patterned("wall", Color::hex(0x9a9a96), Pattern::Concrete);
    m.goal = engine::makeMaterial("goal", Color{0.17f, 0.27f, 0.38f, 0.9f});
    m.marker = engine::makeMaterial("marker", Color::hex(0xffd23f), true);
    m.cone = patterned("cone", Color::hex(0xff6a13), Pattern::Stripes);
    m.bollard = patterned("bollard", Color::hex(0xffc400), Pattern::Stripes);
    m.drum = engine::makeMaterial("drum", Color::hex(0x1f5fa8));
    m.barrier = patterned("barrier", Color::hex(0xe53935), Pattern::Stripes);
    m.crash = patterned("crash", Color::hex(0xffb300), Pattern::Stripes);
    m.stone = engine::makeMaterial("stone", Color::hex(0x8d8a84));
    // The last argument makes the material emissive, so the glass, like the lamp light below,
    // glows only in night scenes. The marker and the gateway pass true and glow by day too.
    m.glass = engine::makeMaterial("glass", Color{0.15f, 0.2f, 0.28f, 1}, look.night);
    m.tyre = engine::makeMaterial("tyre", Color::hex(0x1b1b1b));
    m.stand = patterned("stand", Color::hex(0xdadde3), Pattern::Checker);
    m.gateway = patterned("gateway", Color::hex(0x2e7dd7), Pattern::Stripes, true);
    m.trunk = engine::makeMaterial("trunk", Color::hex(0x6b4a2b));
    m.leaves = engine::makeMaterial("leaves", Color::hex(0x2f7d32));
    m.pine = engine::makeMaterial("pine", Color::hex(0x1e5631));
    m.lamp = engine::makeMaterial("lamp", Color::hex(0x50555c));
    m.lampLight = engine::makeMaterial("lamp light", Color::hex(0xfff2b0), look.night);
    m.rock = engine::makeMaterial("rock", Color::hex(0x9c7a56));
    m.cactus = engine::makeMaterial("cactus", Color::hex(0x3f8f3a));
    return m;
}

}  // namespace game::levels
