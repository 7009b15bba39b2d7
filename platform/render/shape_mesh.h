#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/mesh_renderer.h"

namespace render {

/// One corner of a mesh: position and outward normal in the shape's own unit space, and how open it is to
/// the sky (1 open; less in creases and under overhangs, baked when the mesh is made).
struct MeshVertex {
    engine::Vec3 position;
    engine::Vec3 normal;
    float occlusion = 1.0f;
};

/// Triangles of one shape; each triangle's corners turn so that cross(b - a, c - a) points outward.
struct ShapeMesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

/// How finely a mesh is cut: in full, or coarsely for objects that cover few pixels (half the segments
/// round each outline of a round shape; other shapes are the same at both).
enum class MeshDetail { Full, Coarse };
inline constexpr int kMeshDetails = 2;

/// The segments round an outline cut in `full` segments at a detail level: coarse halves them (down to 6).
int segmentsAround(int full, MeshDetail detail);

/// The unit-sized mesh of a shape: every shape fills the cube from -0.5 to 0.5 about the origin, except the
/// plane, which lies flat at y = 0 facing up, and a vehicle's body and glass, which share the box of their
/// profile (engine::BodyProfile::box) so that one transform places both. Cylinder, cone and capsule stand
/// along Y; the capsule's ends take a quarter of its height each, so one scaled twice as tall as wide has
/// round ends. The ramp rises along +Z from its bottom front edge to its top back edge. Tyre and rim turn
/// about X.
ShapeMesh buildShapeMesh(engine::Shape shape, MeshDetail detail = MeshDetail::Full);

/// How many shapes there are (engine::Shape's values run from 0 to this, exclusive).
inline constexpr int kShapeCount = static_cast<int>(engine::Shape::Bollard) + 1;

}  // namespace render
