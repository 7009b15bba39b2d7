#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/engine.h"
#include "platform/engine/math.h"
#include "platform/render/view_math.h"

namespace render {

/// How a scene is lit, worked out from its sky: a bright sky has the sun, a dark one the moon and little
/// ambient light (night scenes are lit by their lamps).
struct SceneLighting {
    engine::Vec3 sunColor, skyAmbient, groundAmbient;
    /// 1 by day, 0 at night; the sun's disc shows with it.
    float daylight = 1.0f;
};
SceneLighting sceneLighting(engine::Color sky);

/// The way the sunlight (the moonlight at night) falls: from behind and to the left of a view down +Z, so
/// fronts are lit and shadows fall forward.
inline const engine::Vec3 kSunDirection = glm::normalize(engine::Vec3(0.4f, -1.0f, 0.55f));

/// Where the sun's box for a view is centred, the box covering `range` metres each way: where the view meets
/// the ground, so a high camera looking down has shadows around what it looks at. Never nearer along the view
/// than a little under half the range (a chase camera's box stays where it always was, around the car), nor
/// farther than twice the camera's height (a low camera looking along the ground keeps the box about itself)
/// or the farthest a box is sent; a view that does not meet the ground has it at the near spot.
engine::Vec3 sunFocus(const CameraView& view, float range);

/// The sun's orthographic view and projection for a shadow map `mapSize` texels square that covers `range`
/// metres each way around `focus`. The box moves in whole steps of a few metres in the light's own frame, so
/// its matrix stays the same to the last bit while the focus moves within a step (what the shadow cache
/// relies on to keep its map).
glm::mat4 sunViewProjection(engine::Vec3 focus, float range, int mapSize);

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
