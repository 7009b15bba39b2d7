#include "platform/render/shape_mesh.h"

#include <cmath>

namespace render {
namespace {

using engine::Vec2;
using engine::Vec3;

// Enough for smooth outlines at the sizes scenes use (wheels, trees, cones), and few enough that a level's
// hundreds of round things stay cheap to transform and set up twice a frame (shadows and view).
constexpr int kRoundSegments = 16;
constexpr int kSphereRings = 8;
constexpr float kPi = 3.14159265f;

class MeshBuilder {
public:
    uint32_t vertex(Vec3 position, Vec3 normal) {
        mesh_.vertices.push_back({position, glm::normalize(normal)});
        return static_cast<uint32_t>(mesh_.vertices.size() - 1);
    }
    /// Adds a triangle turned to agree with its corners' normals; slivers of no area are left out.
    void triangle(uint32_t a, uint32_t b, uint32_t c) {
        const auto& v = mesh_.vertices;
        Vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
        if (glm::length(face) < 1e-7f) return;
        Vec3 normals = v[a].normal + v[b].normal + v[c].normal;
        if (glm::dot(face, normals) < 0) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }
    /// A flat four-cornered face with one normal.
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
        uint32_t i = vertex(a, normal), j = vertex(b, normal), k = vertex(c, normal), l = vertex(d, normal);
        triangle(i, j, k);
        triangle(i, k, l);
    }
    void flatTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
        triangle(vertex(a, normal), vertex(b, normal), vertex(c, normal));
    }
    ShapeMesh take() { return std::move(mesh_); }

private:
    ShapeMesh mesh_;
};

/// A point of a profile turned about the Y axis: radius, height and the normal in the (radius, y) plane.
struct ProfilePoint {
    float radius, y;
    Vec2 normal;
};

// Cylinder, cone, sphere and capsule are all one profile turned about Y; a hard edge is two profile points
// at one place with different normals.
ShapeMesh lathe(const std::vector<ProfilePoint>& profile) {
    MeshBuilder builder;
    const int columns = kRoundSegments + 1;
    std::vector<uint32_t> grid;
    for (const ProfilePoint& point : profile) {
        for (int s = 0; s < columns; ++s) {
            float angle = 2 * kPi * s / kRoundSegments;
            float c = std::cos(angle), sn = std::sin(angle);
            grid.push_back(builder.vertex({point.radius * c, point.y, point.radius * sn},
                                          {point.normal.x * c, point.normal.y, point.normal.x * sn}));
        }
    }
    for (size_t row = 0; row + 1 < profile.size(); ++row) {
        if (profile[row].radius == profile[row + 1].radius && profile[row].y == profile[row + 1].y) continue;
        for (int s = 0; s < kRoundSegments; ++s) {
            uint32_t a = grid[row * columns + s], b = grid[row * columns + s + 1];
            uint32_t c = grid[(row + 1) * columns + s + 1], d = grid[(row + 1) * columns + s];
            builder.triangle(a, b, c);
            builder.triangle(a, c, d);
        }
    }
    return builder.take();
}

std::vector<ProfilePoint> capped(std::vector<ProfilePoint> side, float bottom, float top) {
    std::vector<ProfilePoint> profile{{0, bottom, {0, -1}}, {side.front().radius, bottom, {0, -1}}};
    profile.insert(profile.end(), side.begin(), side.end());
    if (side.back().radius > 0) {
        profile.push_back({side.back().radius, top, {0, 1}});
        profile.push_back({0, top, {0, 1}});
    }
    return profile;
}

/// A half-ellipsoid end from the rim (at `rimY`) to the pole `height` further along `direction` (+1 / -1).
void addEnd(std::vector<ProfilePoint>& profile, float rimY, float height, float direction) {
    for (int ring = 0; ring <= kSphereRings / 2; ++ring) {
        float t = static_cast<float>(ring) / (kSphereRings / 2);
        float angle = direction > 0 ? t * kPi / 2 : (1 - t) * kPi / 2;
        float r = 0.5f * std::cos(angle), y = rimY + direction * height * std::sin(angle);
        // The normal of an ellipse with half-axes 0.5 and `height`.
        Vec2 normal = glm::normalize(Vec2(std::cos(angle) / 0.5f, direction * std::sin(angle) / height));
        profile.push_back({r, y, normal});
    }
}

ShapeMesh box() {
    MeshBuilder b;
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vec3 n(0), u(0), v(0);
            n[axis] = side;
            u[(axis + 1) % 3] = h;
            v[(axis + 2) % 3] = h;
            Vec3 c = n * h;
            b.quad(c - u - v, c + u - v, c + u + v, c - u + v, n);
        }
    }
    return b.take();
}

ShapeMesh plane() {
    MeshBuilder b;
    b.quad({-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, 1, 0});
    return b.take();
}

ShapeMesh ramp() {
    MeshBuilder b;
    const float h = 0.5f;
    Vec3 frontLeft{-h, -h, -h}, frontRight{h, -h, -h}, backLeft{-h, -h, h}, backRight{h, -h, h};
    Vec3 topLeft{-h, h, h}, topRight{h, h, h};
    b.quad(frontLeft, frontRight, backRight, backLeft, {0, -1, 0});
    b.quad(backLeft, backRight, topRight, topLeft, {0, 0, 1});
    b.quad(frontLeft, frontRight, topRight, topLeft, {0, 1, -1});
    b.flatTriangle(frontLeft, backLeft, topLeft, {-1, 0, 0});
    b.flatTriangle(frontRight, backRight, topRight, {1, 0, 0});
    return b.take();
}

ShapeMesh sphere() {
    std::vector<ProfilePoint> profile;
    for (int ring = 0; ring <= kSphereRings; ++ring) {
        float angle = -kPi / 2 + kPi * ring / kSphereRings;
        Vec2 normal{std::cos(angle), std::sin(angle)};
        profile.push_back({0.5f * normal.x, 0.5f * normal.y, normal});
    }
    return lathe(profile);
}

ShapeMesh capsule() {
    std::vector<ProfilePoint> profile;
    addEnd(profile, -0.25f, 0.25f, -1);
    addEnd(profile, 0.25f, 0.25f, 1);
    return lathe(profile);
}

}  // namespace

ShapeMesh buildShapeMesh(engine::Shape shape) {
    using engine::Shape;
    switch (shape) {
        case Shape::Box:
            return box();
        case Shape::Plane:
            return plane();
        case Shape::Ramp:
            return ramp();
        case Shape::Sphere:
            return sphere();
        case Shape::Capsule:
            return capsule();
        case Shape::Cylinder:
            return lathe(capped({{0.5f, -0.5f, {1, 0}}, {0.5f, 0.5f, {1, 0}}}, -0.5f, 0.5f));
        case Shape::Cone: {
            Vec2 slant = glm::normalize(Vec2(1.0f, 0.5f));
            return lathe(capped({{0.5f, -0.5f, slant}, {0.0f, 0.5f, slant}}, -0.5f, 0.5f));
        }
    }
    return box();
}

}  // namespace render
