/*
 * Builds the meshes of outdoor props in three ways: a grid of points on a distorted ball, a
 * profile turned around the Y axis, and an outline run along Z. placeMesh() picks the builder for
 * a shape. Each builder ends with fitToUnitBox(), so the sizes inside it matter only relative to
 * one another. Profile points give radius, height, normal and, where it is set, a shade that is
 * darker where less sky reaches.
 */
#include "platform/render/place_meshes.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh_builder.h"

namespace render {
namespace {

using engine::Shape;
using engine::Vec2;
using engine::Vec3;

constexpr float kPi = 3.14159265f;

// A unit normal for a profile point, outward part first and upward part second: slant(1, 1) gives
// about (0.71, 0.71). The two must not both be zero, as that has no direction.
Vec2 slant(float dr, float dy) {
    return glm::normalize(Vec2(dr, dy));
}

/// A ball whose radius swells and dips with direction: `lumps` sets how much, `rings` and `columns` how
/// finely it is cut. The underside is flattened and shut in from the sky.
ShapeMesh lumpyBall(int rings, int columns, float lumps, float seed, float flatBelow) {
    std::vector<Vec3> points;
    for (int r = 0; r <= rings; ++r) {
        // Rows run from -90 to +90 degrees with both poles included, hence rings + 1 of them.
        float lat = -kPi / 2 + kPi * r / rings;
        for (int c = 0; c < columns; ++c) {
            // Columns stop one step short of a full turn (at 330 degrees for 12), so no point is
            // doubled at the seam. The swell uses whole multiples of this angle and therefore
            // meets itself there without a step.
            float lon = 2 * kPi * c / columns;
            Vec3 dir{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
            // Lumps fade toward the poles, where every column meets in one point.
            float swell = (std::sin(3 * lon + seed) * std::cos(2 * lat) +
                           0.6f * std::sin(5 * lon - 2 * lat + seed * 2)) *
                          std::cos(lat);
            // The swell stays within 1.6 either way, so lumps of 0.14 change the radius of 0.5 by
            // less than 23 percent.
            Vec3 p = dir * (0.5f * (1 + lumps * swell));
            // Points below the plane are lifted onto it, not left out, so the grid keeps its full
            // rows and columns.
            p.y = std::max(p.y, flatBelow);
            points.push_back(p);
        }
    }
    MeshBuilder builder;
    // The shade follows height: 0.55 at the middle, 1 at y = 0.5, and held at 0.4 below about y =
    // -0.17.
    builder.grid(
        points, rings + 1, columns, true, [](int) { return Vec3(0); },
        [](Vec3 p) { return std::clamp(0.55f + p.y * 0.9f, 0.4f, 1.0f); });
    ShapeMesh mesh = builder.take();
    fitToUnitBox(mesh);
    return mesh;
}

ShapeMesh pineCrown(MeshDetail detail) {
    // Three tiers, each drooping from its rim; underneath the tiers the sky hardly reaches.
    std::vector<ProfilePoint> profile{{0.0f, -0.5f, {0, -1}, 0.35f}};
    // Each tier starts lower than the top of the one before it (-0.18 against 0.05), so the tiers
    // overlap and leave no gap.
    struct Tier {
        float base, radius, top;
    } tiers[] = {{-0.5f, 0.5f, 0.05f}, {-0.18f, 0.38f, 0.3f}, {0.12f, 0.27f, 0.5f}};
    for (const Tier& t : tiers) {
        profile.push_back({t.radius * 0.45f, t.base + 0.04f, {0, -1}, 0.4f});
        // The rim is listed twice at the same place, with a normal facing down and one facing out,
        // which keeps the edge sharp instead of blending the light across it.
        profile.push_back({t.radius, t.base, slant(0.4f, -1), 0.6f});
        profile.push_back({t.radius, t.base, slant(1, 0.55f), 0.7f});
        profile.push_back({t.radius * 0.12f, t.top, slant(1, 0.55f), 1.0f});
    }
    profile.push_back({0.0f, 0.5f, {0, 1}, 1.0f});
    // Eight sides read as round from the road, and a forest of crowns is drawn (into the shadow map too)
    // at a third fewer triangles than twelve.
    ShapeMesh mesh = lathe(profile, segmentsAround(8, detail));
    fitToUnitBox(mesh);
    return mesh;
}

/// A profile in the X-Y plane run along Z from -0.5 to 0.5, faceted, with flat ends.
ShapeMesh extruded(const std::vector<Vec2>& outline) {
    MeshBuilder builder;
    const Vec3 back{0, 0, -0.5f}, front{0, 0, 0.5f};
    // The last point is not joined to the first, so an outline that starts and ends at the bottom
    // corners gets no underside.
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        Vec2 a = outline[i], b = outline[i + 1];
        Vec2 edge = b - a;
        // Faces turn away from the outline's middle line.
        Vec3 normal = glm::normalize(Vec3(edge.y, -edge.x, 0));
        Vec2 mid = (a + b) * 0.5f;
        // The normal is flipped when it points towards the middle of the base, (0, -0.5). The
        // barrier's left foot edge first gets (1, 0); its middle lies at (-0.5, -0.44), so the
        // product is negative and the normal becomes (-1, 0).
        if (glm::dot(Vec2(normal), mid - Vec2(0, -0.5f)) < 0) normal = -normal;
        // The shade rises from 0.6 at the foot to 1 at a height of 0.3 and stays there.
        float occlusion = std::clamp(0.6f + (mid.y + 0.5f) * 0.5f, 0.6f, 1.0f);
        builder.quad(Vec3(a, 0) + back, Vec3(b, 0) + back, Vec3(b, 0) + front, Vec3(a, 0) + front, normal,
                     occlusion);
    }
    std::vector<Vec3> end;
    for (const Vec2& p : outline) end.push_back(Vec3(p, 0));
    for (float side : {-0.5f, 0.5f}) {
        std::vector<Vec3> loop;
        for (const Vec3& p : end) loop.push_back(p + Vec3(0, 0, side));
        // Doubling the offset turns -0.5 and 0.5 into unit normals that face away from each other.
        builder.cap(loop, {0, 0, side * 2}, 0.9f);
    }
    ShapeMesh mesh = builder.take();
    fitToUnitBox(mesh);
    return mesh;
}

ShapeMesh kerb() {
    std::vector<Vec2> outline{{-0.5f, -0.5f}, {-0.5f, 0.15f}};
    // The top edges round off in a few facets that catch the light.
    for (int i = 0; i <= 3; ++i) {
        // The angle goes through 180, 150, 120 and 90 degrees, from (-0.5, 0.15) up to (-0.2,
        // 0.5). The next loop mirrors this, which leaves a flat top between x = -0.2 and 0.2.
        float a = kPi - kPi / 2 * i / 3;
        outline.push_back({-0.2f + 0.3f * std::cos(a), 0.15f + 0.35f * std::sin(a)});
    }
    for (int i = 0; i <= 3; ++i) {
        float a = kPi / 2 - kPi / 2 * i / 3;
        outline.push_back({0.2f + 0.3f * std::cos(a), 0.15f + 0.35f * std::sin(a)});
    }
    outline.push_back({0.5f, -0.5f});
    return extruded(outline);
}

// The outline is the same left and right, narrowing from 1 at the foot to 0.2 at the top. A change
// to one half needs its mirror in the other.
ShapeMesh barrier() {
    return extruded({{-0.5f, -0.5f},
                     {-0.5f, -0.38f},
                     {-0.3f, -0.22f},
                     {-0.14f, 0.46f},
                     {-0.1f, 0.5f},
                     {0.1f, 0.5f},
                     {0.14f, 0.46f},
                     {0.3f, -0.22f},
                     {0.5f, -0.38f},
                     {0.5f, -0.5f}});
}

ShapeMesh streetLamp(MeshDetail detail) {
    // Made in metres (a 6.3 m lamp with its arm 1.3 m long), then fitted to the unit cube.
    MeshBuilder builder;
    const Vec2 side{1, 0};
    builder.append(lathe(capped({{0.2f, 0.0f, side, 0.6f},
                                 {0.16f, 0.5f, slant(1, 0.3f)},
                                 {0.08f, 0.7f, slant(1, 0.5f)},
                                 {0.065f, 6.0f, side}},
                                0.0f, 6.0f),
                         segmentsAround(10, detail)),
                   glm::translate(glm::mat4(1.0f), {0, 0, -0.2f}));
    const ShapeMesh box = buildShapeMesh(Shape::Box);
    // Centred at z = 0.45 and 1.3 long, the arm reaches from -0.2, the pole's axis, to 1.1, the
    // head's axis. Moving one of the three parts means adjusting the others.
    builder.append(box, glm::translate(glm::mat4(1.0f), {0, 6.0f, 0.45f}) *
                            glm::scale(glm::mat4(1.0f), {0.08f, 0.08f, 1.3f}));
    // The head: a flat hood over the glowing glass the scene hangs beneath it.
    builder.append(lathe(capped({{0.3f, 0.0f, slant(1, -0.4f)}, {0.22f, 0.14f, slant(1, 1)}}, 0.0f, 0.16f),
                         segmentsAround(12, detail)),
                   glm::translate(glm::mat4(1.0f), {0, 5.95f, 1.1f}));
    ShapeMesh mesh = builder.take();
    // Fitting comes last, over the joined parts, so they keep their places relative to one
    // another.
    fitToUnitBox(mesh);
    return mesh;
}

ShapeMesh trafficCone(MeshDetail detail) {
    MeshBuilder builder;
    // The base plate is 0.06 thick and centred at 0.03, so it stands on zero and the cone starts
    // at its top.
    builder.append(buildShapeMesh(Shape::Box), glm::translate(glm::mat4(1.0f), {0, 0.03f, 0}) *
                                                   glm::scale(glm::mat4(1.0f), {1.0f, 0.06f, 1.0f}));
    // The side draws in by 0.28 over a height of 0.89, and its normal tilts up by about as much.
    Vec2 side = slant(1, 0.28f);
    builder.append(lathe(capped({{0.36f, 0.06f, side, 0.8f}, {0.08f, 0.95f, side}, {0.05f, 1.0f, {0.6f, 1}}},
                                0.06f, 1.0f),
                         segmentsAround(14, detail)),
                   glm::mat4(1.0f));
    ShapeMesh mesh = builder.take();
    fitToUnitBox(mesh);
    return mesh;
}

ShapeMesh drum(MeshDetail detail) {
    const Vec2 side{1, 0};
    std::vector<ProfilePoint> profile{{0.47f, 0.0f, side, 0.7f}};
    // Each rib swells from 0.47 to 0.5 and back within 0.03 of its height, the lower one between
    // 0.30 and 0.36.
    for (float rib : {0.33f, 0.66f}) {
        profile.push_back({0.47f, rib - 0.03f, side});
        profile.push_back({0.5f, rib, side});
        profile.push_back({0.47f, rib + 0.03f, side});
    }
    profile.push_back({0.48f, 0.98f, side});
    profile.push_back({0.48f, 1.0f, {0, 1}});
    // A recessed lid inside the top rim.
    profile.push_back({0.44f, 1.0f, {-1, 0}});
    profile.push_back({0.44f, 0.97f, {0, 1}, 0.8f});
    profile.push_back({0.0f, 0.97f, {0, 1}, 0.85f});
    // The bottom disc goes in front so the profile begins and ends on the axis, which closes the
    // drum without capped().
    std::vector<ProfilePoint> closed{{0.0f, 0.0f, {0, -1}, 0.5f}, {0.47f, 0.0f, {0, -1}, 0.5f}};
    closed.insert(closed.end(), profile.begin(), profile.end());
    ShapeMesh mesh = lathe(closed, segmentsAround(16, detail));
    fitToUnitBox(mesh);
    return mesh;
}

ShapeMesh bollard(MeshDetail detail) {
    const Vec2 side{1, 0};
    std::vector<ProfilePoint> profile{{0.5f, 0.0f, slant(1, 0.4f), 0.7f},
                                      {0.4f, 0.08f, side},
                                      {0.4f, 0.7f, side},
                                      {0.46f, 0.72f, {0, -1}},
                                      {0.46f, 0.72f, side},
                                      {0.46f, 0.78f, side},
                                      {0.4f, 0.8f, {0, 1}},
                                      {0.4f, 0.86f, side}};
    // The dome starts at step 1 because the list above already ends with its 0 degree point. Step
    // 1 is 30 degrees: radius 0.35, height 0.93.
    for (int i = 1; i <= 3; ++i) {
        float a = kPi / 2 * i / 3;
        profile.push_back({0.4f * std::cos(a), 0.86f + 0.14f * std::sin(a), {std::cos(a), std::sin(a)}});
    }
    ShapeMesh mesh = lathe(capped(profile, 0.0f, 1.0f), segmentsAround(14, detail));
    fitToUnitBox(mesh);
    return mesh;
}

}  // namespace

// Relies on the enum keeping the place shapes together from TreeCrown to Bollard. A shape added
// between them also needs a case in placeMesh(), or it comes out as a bollard.
bool isPlaceShape(Shape shape) {
    return shape >= Shape::TreeCrown && shape <= Shape::Bollard;
}

ShapeMesh placeMesh(Shape shape, MeshDetail detail) {
    switch (shape) {
        case Shape::TreeCrown:
            // The seeds are fixed, so a shape comes out the same on each call.
            return lumpyBall(7, segmentsAround(12, detail), 0.14f, 0.7f, -0.32f);
        case Shape::PineCrown:
            return pineCrown(detail);
        case Shape::Rock:
            return lumpyBall(5, segmentsAround(8, detail), 0.2f, 2.1f, -0.2f);
        case Shape::Kerb:
            return kerb();
        case Shape::StreetLamp:
            return streetLamp(detail);
        case Shape::TrafficCone:
            return trafficCone(detail);
        case Shape::Drum:
            return drum(detail);
        case Shape::Barrier:
            return barrier();
        default:
            return bollard(detail);
    }
}

}  // namespace render
