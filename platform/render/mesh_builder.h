#pragma once

#include <functional>
#include <vector>

#include "platform/render/shape_mesh.h"

namespace render {

/// Collects the corners and triangles of a mesh made in code.
class MeshBuilder {
public:
    /// A corner; `occlusion` darkens the sky's light on it (1 open, 0 shut in).
    uint32_t vertex(engine::Vec3 position, engine::Vec3 normal, float occlusion = 1.0f);
    /// Adds a triangle turned to agree with its corners' normals; slivers of no area are left out.
    void triangle(uint32_t a, uint32_t b, uint32_t c);
    /// A flat four-cornered face with one normal.
    void quad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, engine::Vec3 normal,
              float occlusion = 1.0f);
    void flatTriangle(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 normal);
    /// A smooth surface through a grid of `rows` x `columns` points (row after row). Normals follow the
    /// grid's slopes and point away from `inside(row)`; with `closedRows` each row's last point joins its
    /// first.
    void grid(const std::vector<engine::Vec3>& points, int rows, int columns, bool closedRows,
              const std::function<engine::Vec3(int row)>& inside,
              const std::function<float(engine::Vec3)>& occlusion);
    /// A flat fan closing a loop of points, facing `normal`.
    void cap(const std::vector<engine::Vec3>& loop, engine::Vec3 normal, float occlusion = 1.0f);
    /// Another mesh moved by `transform` (which may turn and scale it).
    void append(const ShapeMesh& mesh, const glm::mat4& transform);
    ShapeMesh take() { return std::move(mesh_); }

private:
    ShapeMesh mesh_;
};

/// A point of a profile turned about the Y axis: radius, height, the normal in the (radius, y) plane and the
/// occlusion of the ring it makes.
struct ProfilePoint {
    float radius, y;
    engine::Vec2 normal;
    float occlusion = 1.0f;
};

/// A profile turned about Y in `segments` steps; a hard edge is two points at one place with two normals.
ShapeMesh lathe(const std::vector<ProfilePoint>& profile, int segments);

/// The side of a profile closed with flat discs at `bottom` and `top`.
std::vector<ProfilePoint> capped(std::vector<ProfilePoint> side, float bottom, float top);

/// Moves and scales a mesh so that the box (`center`, `size`) becomes the unit cube about the origin,
/// keeping its normals true.
void fitToUnitBox(ShapeMesh& mesh, engine::Vec3 center, engine::Vec3 size);
/// Fits a mesh's own bounds to the unit cube.
void fitToUnitBox(ShapeMesh& mesh);

}  // namespace render
