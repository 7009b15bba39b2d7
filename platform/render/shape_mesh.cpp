/*
 * Builds the triangle meshes for the engine's shapes. buildShapeMesh hands vehicle and place
 * shapes to their own builders and makes the rest here: flat-sided ones face by face through
 * MeshBuilder, round ones by passing a profile of radius, height and normal to lathe. Of the
 * shapes made here, only the round ones depend on the detail level, through segmentsAround.
 */
#include "platform/render/shape_mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh_builder.h"
#include "platform/render/place_meshes.h"
#include "platform/render/vehicle_meshes.h"

namespace render {
namespace {

using engine::Vec2;
using engine::Vec3;

// Enough for smooth outlines at the sizes scenes use (wheels, trees, cones), and few enough that a level's
// hundreds of round things stay cheap to transform and set up twice a frame (shadows and view).
constexpr int kRoundSegments = 16;
// Has to stay even, because addEnd gives each capsule end half of these rings.
constexpr int kSphereRings = 8;
constexpr float kPi = 3.14159265f;

/// A half-ellipsoid end from the rim (at `rimY`) to the pole `height` further along `direction` (+1 / -1).
void addEnd(std::vector<ProfilePoint>& profile, float rimY, float height, float direction) {
    // Points come out from bottom to top for either direction, so two ends can be chained into one
    // profile. Downwards, t = 0 gives 90 degrees, the pole, and t = 1 gives 0, the rim.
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
            // The corner order is the same for both sides, so cross(u, v) points along the
            // positive axis on both and n carries the facing.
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
    // The slope climbs along (0, 1, 1), and (0, 1, -1) is perpendicular to that, facing up and to
    // the front.
    b.quad(frontLeft, frontRight, topRight, topLeft, {0, 1, -1});
    b.flatTriangle(frontLeft, backLeft, topLeft, {-1, 0, 0});
    b.flatTriangle(frontRight, backRight, topRight, {1, 0, 0});
    return b.take();
}

ShapeMesh sphere(MeshDetail detail) {
    std::vector<ProfilePoint> profile;
    for (int ring = 0; ring <= kSphereRings; ++ring) {
        float angle = -kPi / 2 + kPi * ring / kSphereRings;
        Vec2 normal{std::cos(angle), std::sin(angle)};
        profile.push_back({0.5f * normal.x, 0.5f * normal.y, normal});
    }
    return lathe(profile, segmentsAround(kRoundSegments, detail));
}

ShapeMesh capsule(MeshDetail detail) {
    std::vector<ProfilePoint> profile;
    // The two rims sit at y = -0.25 and 0.25 with the same radius and sideways normal, so the
    // stretch between them is the straight wall.
    addEnd(profile, -0.25f, 0.25f, -1);
    addEnd(profile, 0.25f, 0.25f, 1);
    return lathe(profile, segmentsAround(kRoundSegments, detail));
}

ShapeMesh primitive(engine::Shape shape, MeshDetail detail) {
    using engine::Shape;
    const int round = segmentsAround(kRoundSegments, detail);
    switch (shape) {
        case Shape::Plane:
            return plane();
        case Shape::Ramp:
            return ramp();
        case Shape::Sphere:
            return sphere(detail);
        case Shape::Capsule:
            return capsule(detail);
        case Shape::Cylinder:
            return lathe(capped({{0.5f, -0.5f, {1, 0}}, {0.5f, 0.5f, {1, 0}}}, -0.5f, 0.5f), round);
        case Shape::Cone: {
            // The side runs from (0.5, -0.5) to (0, 0.5), a step of (-0.5, 1), and (1, 0.5) is
            // perpendicular to it: -0.5 + 0.5 = 0.
            Vec2 slant = glm::normalize(Vec2(1.0f, 0.5f));
            return lathe(capped({{0.5f, -0.5f, slant}, {0.0f, 0.5f, slant}}, -0.5f, 0.5f), round);
        }
        // A shape without a case above comes out as a box.
        default:
            return box();
    }
}

}  // namespace

int segmentsAround(int full, MeshDetail detail) {
    // 16 segments become 8, while 10 become 6 rather than 5.
    return detail == MeshDetail::Coarse ? std::max(full / 2, 6) : full;
}

ShapeMesh buildShapeMesh(engine::Shape shape, MeshDetail detail) {
    if (isVehicleShape(shape)) return vehicleMesh(shape, detail);
    if (isPlaceShape(shape)) return placeMesh(shape, detail);
    return primitive(shape, detail);
}

}  // namespace render
