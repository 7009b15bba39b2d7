#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/mesh_renderer.h"

namespace render {

/// One corner of a mesh: position and outward normal in the shape's own unit space.
struct MeshVertex {
    engine::Vec3 position;
    engine::Vec3 normal;
};

/// Triangles of one shape; each triangle's corners turn so that cross(b - a, c - a) points outward.
struct ShapeMesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

/// The unit-sized mesh of a primitive: every shape fits the cube from -0.5 to 0.5 and is centred on the
/// origin, except the plane, which lies flat at y = 0 facing up. Cylinder, cone and capsule stand along Y;
/// the capsule's ends take a quarter of its height each, so one scaled twice as tall as wide has round ends.
/// The ramp rises along +Z from its bottom front edge to its top back edge.
ShapeMesh buildShapeMesh(engine::Shape shape);

/// Every shape, in the order of engine::Shape.
inline constexpr engine::Shape kAllShapes[] = {
    engine::Shape::Box,  engine::Shape::Cylinder, engine::Shape::Plane,  engine::Shape::Sphere,
    engine::Shape::Cone, engine::Shape::Ramp,     engine::Shape::Capsule};
inline constexpr int kShapeCount = 7;

}  // namespace render
