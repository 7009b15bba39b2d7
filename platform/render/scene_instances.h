#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/render/scene_light.h"
#include "platform/render/shape_mesh.h"
#include "platform/render/view_math.h"

namespace render {

/// One drawn object as the scene shader reads it: model matrix, colour and (pattern, emissive, gloss, 0).
struct Instance {
    glm::mat4 model{1.0f};
    engine::Vec4 color{1, 1, 1, 1};
    engine::Vec4 params{0, 0, 0, 0};
};

/// A run of instances of one shape and pattern drawn in one call; shadow casters come first in the run.
struct InstanceGroup {
    engine::Shape shape = engine::Shape::Box;
    /// Coarse for objects that cover few pixels (see `meshDetailFor`).
    MeshDetail detail = MeshDetail::Full;
    engine::Pattern pattern = engine::Pattern::Plain;
    bool transparent = false;
    /// Lies flat (planes and the horizon ground): no shadow worth casting.
    bool flat = false;
    /// Lies in the sun's box across the light: only such objects are drawn into the shadow map.
    bool inSunBox = false;
    /// Large objects are lit by the lamps that reach them (bits of the LampSet's slots), per pixel on their
    /// faces that look up; the rest, and objects no lamp reaches (0), are lit per corner.
    uint8_t lampPools = 0;
    /// Out of view but in the sun's box: drawn only into the shadow map, so that what stands beside or behind
    /// the camera still casts its shadow into the view.
    bool shadowOnly = false;
    int first = 0;
    int count = 0;
    int casters = 0;
    /// Of the casters, those that moved since the shadow map was drawn; they come first.
    int moving = 0;

    /// Whether the group's casters are drawn into the shadow map: opaque, standing up and in the sun's box.
    bool castsIntoMap() const { return !transparent && !flat && inSunBox; }
};

/// What decides how each object is lit: the frame's lamps and the sun's shadowed box.
struct LightReach {
    LampSet lamps;
    /// The sun's view and projection, and whether shadows are drawn.
    glm::mat4 lightViewProj{1.0f};
    bool shadows = false;
    /// Casters whose pose stamp is above this one are moving (see ShadowCache).
    uint64_t stillUpTo = std::numeric_limits<uint64_t>::max();
};

/// Every visible object of a frame, grouped for instanced drawing. Opaque groups come first, planes after
/// the other shapes and the horizon ground last of them (what lies on the ground hides it, so a software
/// rasteriser skips those pixels); then see-through groups (colour alpha below 1); then the shadow casters in
/// the sun's box that the view leaves out (`shadowOnly`). Within a group shadow
/// casters come first, the moving ones first of them, each part ordered near to far. Groups are split further
/// by whether they lie in the sun's box and by the lamps that light their large faces, so each draws with
/// only the program and the lamps it needs.
struct InstanceBatch {
    std::vector<Instance> instances;
    /// The pose stamp of each instance's transform (engine::Transform::poseStamp).
    std::vector<uint64_t> stamps;
    std::vector<InstanceGroup> groups;

    /// Instances drawn into the view (the shadow-only ones left out).
    int drawnCount() const;
};

/// The mesh an object is drawn with: coarse once the sphere around it (`radius`, its middle `distance` from
/// the camera) spans less than a small share of the view's height.
MeshDetail meshDetailFor(const CameraView& view, float radius, float distance);

/// The radius of the sphere around a unit shape under `model`.
float boundingRadius(const glm::mat4& model);

/// Where a sphere falls across the sun's orthographic light: the centre and radius of its disc in the light's
/// clip space (x and y from -1 to 1 span the shadow map).
struct LightFootprint {
    glm::vec2 center;
    float radius;
};
LightFootprint lightFootprint(const glm::mat4& lightViewProj, glm::vec3 center, float radius);

/// A level's own ground seen from above: the x/z corners of a plane lying level at ground height.
struct GroundRect {
    glm::vec2 low, high;
};

/// The ground that reaches the horizon under every scene: a wide plain green plane just below y = 0. Where a
/// level's opaque ground (`hole`) covers it, it is left out, because hidden pixels still cost a software
/// rasteriser their depth test: up to four quads around the hole, reaching a little under its rim.
std::vector<Instance> horizonGround(const std::optional<GroundRect>& hole = std::nullopt);

/// Gathers the active, enabled mesh renderers that the view can see within `drawDistance`, reading each
/// material as it is now (components recolour them at run time), and the shadow casters out of view that
/// the sun's box holds. A renderer without a material draws grey.
void collectInstances(const engine::Engine& engine, const CameraView& view, float drawDistance,
                      const LightReach& reach, InstanceBatch& out);

}  // namespace render
