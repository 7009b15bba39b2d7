#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/engine.h"
#include "platform/engine/math.h"

namespace render {

/// How a scene is lit, worked out from its sky: a bright sky has the sun, a dark one the moon and little
/// ambient light (night scenes are lit by their lamps).
struct SceneLighting {
    engine::Vec3 sunColor, skyAmbient, groundAmbient;
    /// 1 by day, 0 at night; the sun's disc shows with it.
    float daylight = 1.0f;
};
SceneLighting sceneLighting(engine::Color sky);

/// The most point lights a frame is lit by.
inline constexpr int kMaxLamps = 4;

/// Point lights as the scene shader reads them: position and 1 / range squared (the fade is a square of
/// distance, so it needs no root), colour times intensity; unused slots are black.
struct LampSet {
    std::array<engine::Vec4, kMaxLamps> positions{engine::Vec4(0, 0, 0, 1), engine::Vec4(0, 0, 0, 1),
                                                  engine::Vec4(0, 0, 0, 1), engine::Vec4(0, 0, 0, 1)};
    std::array<engine::Vec4, kMaxLamps> colors{};
    int count = 0;
    /// The range of each lamp in use, for deciding what it reaches.
    std::array<float, kMaxLamps> ranges{};
    /// The scene has a lit lamp, near or not: its programs keep their lamp light while none is in reach.
    bool inScene = false;

    /// The lamps in use that reach a sphere, as bits by slot (bit i for slot i).
    uint8_t reachOf(engine::Vec3 center, float radius) const;
};

/// The active point lights nearest `focus`, at most `count` of them, leaving out those whose light cannot
/// reach within `reach` metres of it.
LampSet nearestLamps(const engine::Engine& engine, engine::Vec3 focus, int count, float reach);

}  // namespace render
