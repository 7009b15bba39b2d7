#include "platform/render/vehicle_meshes.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/vehicle_bodies.h"
#include "platform/render/mesh_builder.h"

namespace render {
namespace {

using engine::BodySection;
using engine::Shape;
using engine::Vec2;
using engine::Vec3;

constexpr float kPi = 3.14159265f;
constexpr int kRingPoints = 16;
constexpr int kWheelSegments = 16;

/// The sections lofted nose to tail into one smooth skin with flat ends; the underside gets little sky.
void loft(MeshBuilder& builder, const std::vector<BodySection>& sections, float floor, MeshDetail detail) {
    // Coarse outlines keep to a multiple of 4 corners, as the sections need: half of 16.
    const int around = segmentsAround(kRingPoints, detail);
    std::vector<Vec3> points;
    for (const BodySection& s : sections) {
        std::vector<Vec3> ring = s.outline(around);
        points.insert(points.end(), ring.begin(), ring.end());
    }
    const int rows = static_cast<int>(sections.size());
    auto inside = [&](int row) {
        const BodySection& s = sections[static_cast<size_t>(row)];
        return Vec3(0, (s.bottom + s.top) * 0.5f, s.z);
    };
    auto occlusion = [floor](Vec3 p) { return std::clamp(0.45f + (p.y - floor) * 1.1f, 0.45f, 1.0f); };
    builder.grid(points, rows, around, true, inside, occlusion);
    std::vector<Vec3> tail(points.begin(), points.begin() + around);
    std::vector<Vec3> nose(points.end() - around, points.end());
    builder.cap(tail, {0, 0, -1}, 0.8f);
    builder.cap(nose, {0, 0, 1}, 0.8f);
}

ShapeMesh bodyMesh(Shape shape, MeshDetail detail) {
    const engine::BodyProfile& profile = engine::bodyProfile(shape);
    const engine::BodyProfile::Box box = profile.box();
    const float floor = box.center.y - box.size.y * 0.5f;
    MeshBuilder builder;
    if (shape == profile.glass) {
        loft(builder, profile.glassHouse, floor, detail);
    } else {
        loft(builder, profile.lower, floor, detail);
        loft(builder, profile.roof, floor, detail);
    }
    ShapeMesh mesh = builder.take();
    fitToUnitBox(mesh, box.center, box.size);
    return mesh;
}

// The wheel is turned about Y first and laid on its side at the end: its axle then runs along X.
const glm::mat4 kOntoAxle = glm::rotate(glm::mat4(1.0f), -kPi / 2, Vec3(0, 0, 1));

ShapeMesh tyre(MeshDetail detail) {
    const Vec2 out{0, 1}, axle{-1, 0};
    const std::vector<ProfilePoint> half{{0.0f, 0.25f, out, 0.3f},
                                         {0.33f, 0.25f, out, 0.35f},
                                         {0.33f, 0.25f, axle, 0.35f},
                                         {0.33f, 0.46f, axle, 0.5f},
                                         {0.33f, 0.46f, out, 0.6f},
                                         {0.46f, 0.5f, glm::normalize(Vec2(0.5f, 1)), 0.85f},
                                         {0.5f, 0.33f, glm::normalize(Vec2(1, 0.2f)), 1.0f}};
    // The inner side mirrors the outer, so either side of the vehicle shows the same face.
    std::vector<ProfilePoint> profile;
    for (const ProfilePoint& p : half)
        profile.push_back({p.radius, -p.y, {p.normal.x, -p.normal.y}, p.occlusion});
    profile.insert(profile.end(), half.rbegin(), half.rend());
    MeshBuilder builder;
    builder.append(lathe(profile, segmentsAround(kWheelSegments, detail)), kOntoAxle);
    return builder.take();
}

ShapeMesh rim(MeshDetail detail) {
    MeshBuilder wheel;
    // Five spokes show the wheel turning; on a wheel a few pixels across they would not.
    const ShapeMesh spoke = buildShapeMesh(Shape::Box);
    const int spokes = detail == MeshDetail::Coarse ? 0 : 5;
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 out{0, side};
        const float face = 0.4f * side;
        wheel.append(lathe({{0.25f, face, out}, {0.33f, face, out}}, segmentsAround(kWheelSegments, detail)),
                     glm::mat4(1.0f));
        wheel.append(
            lathe(capped({{0.09f, face - 0.03f * side, {1, 0}}, {0.09f, face + 0.02f * side, {1, 0}}},
                         face - 0.03f * side, face + 0.02f * side),
                  segmentsAround(8, detail)),
            glm::mat4(1.0f));
        for (int k = 0; k < spokes; ++k) {
            glm::mat4 at = glm::rotate(glm::mat4(1.0f), 2 * kPi * k / 5, Vec3(0, 1, 0)) *
                           glm::translate(glm::mat4(1.0f), {0.18f, face - 0.01f * side, 0}) *
                           glm::scale(glm::mat4(1.0f), {0.2f, 0.04f, 0.07f});
            wheel.append(spoke, at);
        }
    }
    MeshBuilder builder;
    builder.append(wheel.take(), kOntoAxle);
    return builder.take();
}

}  // namespace

bool isVehicleShape(Shape shape) {
    return shape >= Shape::SedanBody && shape <= Shape::Rim;
}

ShapeMesh vehicleMesh(Shape shape, MeshDetail detail) {
    if (shape == Shape::Tyre) return tyre(detail);
    if (shape == Shape::Rim) return rim(detail);
    return bodyMesh(shape, detail);
}

}  // namespace render
