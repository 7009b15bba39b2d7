/*
 * Checks the meshes built for the engine's shapes, mostly by their corner positions and normals.
 * Two tests run through the shape numbers and hold general rules for normals, occlusion, winding,
 * size and coarse detail. A parameterised test then compares listed shapes with their exact boxes,
 * and the last ones look at what a box cannot show: car bodies joined with their glass, the way a
 * ramp rises and the roundness of a capsule. Bounds gathers the corners for the box checks.
 */
#include <gtest/gtest.h>

#include "platform/engine/vehicle_bodies.h"
#include "platform/render/shape_mesh.h"

namespace {

using engine::Shape;
using engine::Vec3;

struct ShapeCase {
    Shape shape;
    // Printed on failure and also used as the suffix of the test's name, so it must be unique and
    // made of letters, digits or underscores, as GoogleTest demands.
    const char* name;
    Vec3 min, max;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShapeCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

class ShapeMeshTest : public ::testing::TestWithParam<ShapeCase> {};

// Starts inside out, low above high, so the first point added sets both corners. With no points it
// stays that way, which an exact comparison rejects but a check for staying within limits would
// accept.
struct Bounds {
    Vec3 low{1e9f}, high{-1e9f};
    void add(Vec3 p) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
};

Bounds boundsOf(const render::ShapeMesh& mesh) {
    Bounds b;
    for (const auto& v : mesh.vertices) b.add(v.position);
    return b;
}

// Every shape: unit normals, occlusion between shut (0) and open (1), and every triangle turned the way its
// corners' normals face, since the renderer culls by that winding and a turned triangle would vanish.
TEST(ShapeMesh, EveryShapeHasTrianglesTurnedOutwardAndStaysInItsUnitBox) {
    // One counter walks both shape and detail: the remainder is the shape and the quotient the
    // detail, so kShapeCount + 2 is shape 2 at detail 1. This needs both enums to be numbered from
    // 0 without gaps.
    for (int i = 0; i < render::kShapeCount * render::kMeshDetails; ++i) {
        const auto detail = static_cast<render::MeshDetail>(i / render::kShapeCount);
        SCOPED_TRACE("shape " + std::to_string(i % render::kShapeCount) + " detail " +
                     std::to_string(static_cast<int>(detail)));
        render::ShapeMesh mesh = render::buildShapeMesh(static_cast<Shape>(i % render::kShapeCount), detail);
        // Must come before the box checks, since the untouched bounds of an empty mesh would pass
        // them.
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        for (const auto& v : mesh.vertices) {
            ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
            ASSERT_GE(v.occlusion, 0.0f);
            ASSERT_LE(v.occlusion, 1.0f);
        }
        int turned = 0;
        for (size_t t = 0; t < mesh.indices.size(); t += 3) {
            const auto& a = mesh.vertices[mesh.indices[t]];
            const auto& b = mesh.vertices[mesh.indices[t + 1]];
            const auto& d = mesh.vertices[mesh.indices[t + 2]];
            Vec3 face = glm::cross(b.position - a.position, d.position - a.position);
            // The cross product points to the side from which the corners run anticlockwise, and
            // the summed normals stand for the outward side. A triangle with no area gives 0 and
            // is counted as turned too.
            if (glm::dot(face, a.normal + b.normal + d.normal) <= 0.0f) ++turned;
        }
        EXPECT_EQ(turned, 0);
        Bounds b = boundsOf(mesh);
        EXPECT_GE(b.low.x, -0.5f - 1e-4f);
        EXPECT_GE(b.low.y, -0.5f - 1e-4f);
        EXPECT_GE(b.low.z, -0.5f - 1e-4f);
        EXPECT_LE(b.high.x, 0.5f + 1e-4f);
        EXPECT_LE(b.high.y, 0.5f + 1e-4f);
        EXPECT_LE(b.high.z, 0.5f + 1e-4f);
    }
}

// The coarse meshes of round shapes have far fewer corners; flat-sided ones are the same at both details.
TEST(ShapeMesh, CoarseMeshesOfRoundShapesHaveFewerTriangles) {
    for (int i = 0; i < render::kShapeCount; ++i) {
        const auto shape = static_cast<Shape>(i);
        SCOPED_TRACE("shape " + std::to_string(i));
        const size_t full = render::buildShapeMesh(shape).indices.size();
        const size_t coarse = render::buildShapeMesh(shape, render::MeshDetail::Coarse).indices.size();
        // A new flat-sided shape has to be added here, or it is held to the rule for round ones.
        // That rule is coarse at most three quarters of full, written in whole numbers: a full
        // mesh of 96 indices allows 72 coarse ones.
        const bool flatSided = shape == Shape::Box || shape == Shape::Plane || shape == Shape::Ramp ||
                               shape == Shape::Kerb || shape == Shape::Barrier;
        if (flatSided)
            EXPECT_EQ(coarse, full);
        else
            EXPECT_LE(coarse * 4, full * 3);
    }
}

TEST_P(ShapeMeshTest, FillsItsUnitBoxWithNormalsPointingOut) {
    const ShapeCase& c = GetParam();
    render::ShapeMesh mesh = render::buildShapeMesh(c.shape);
    // The average of the corners lies inside a convex shape, even if it is not the exact centre of
    // its volume, so outward normals point away from it.
    Vec3 center(0);
    for (const auto& v : mesh.vertices) center += v.position;
    center /= static_cast<float>(mesh.vertices.size());
    Bounds b = boundsOf(mesh);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(b.low[axis], c.min[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(b.high[axis], c.max[axis], 1e-4f) << "axis " << axis;
    }
    // Convex shapes only: of the others, hollows and arms face every way.
    if (c.shape == Shape::Plane || c.shape > Shape::Capsule) return;
    // Which shapes get this far depends on the order of the enum: those after Capsule have
    // returned already, and so has the plane, whose average corner lies in its own surface. The
    // small negative allowance leaves room for a corner normal that leans away from its triangle's
    // own.
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices[mesh.indices[i]];
        Vec3 middle = (a.position + mesh.vertices[mesh.indices[i + 1]].position +
                       mesh.vertices[mesh.indices[i + 2]].position) /
                      3.0f;
        EXPECT_GE(glm::dot(a.normal, middle - center), -0.05f) << "normal points inward, triangle " << i / 3;
    }
}

// The names give tests such as
// FilledShapes/ShapeMeshTest.FillsItsUnitBoxWithNormalsPointingOut/Box. Car bodies are not listed
// because a body fills its box together with its glass, which the next test checks.
INSTANTIATE_TEST_SUITE_P(
    FilledShapes, ShapeMeshTest,
    ::testing::Values(ShapeCase{Shape::Box, "Box", Vec3(-0.5f), Vec3(0.5f)},
                      ShapeCase{Shape::Cylinder, "Cylinder", Vec3(-0.5f), Vec3(0.5f)},
                      ShapeCase{Shape::Plane, "Plane", {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
                      ShapeCase{Shape::Sphere, "Sphere", Vec3(-0.5f), Vec3(0.5f)},
                      ShapeCase{Shape::Cone, "Cone", Vec3(-0.5f), Vec3(0.5f)},
                      ShapeCase{Shape::Ramp, "Ramp", Vec3(-0.5f), Vec3(0.5f)},
                      ShapeCase{Shape::Capsule, "Capsule", Vec3(-0.5f), Vec3(0.5f)},
                      ShapeCase{Shape::Tyre, "Tyre", Vec3(-0.5f), Vec3(0.5f)},
                      ShapeCase{Shape::TreeCrown, "TreeCrown", Vec3(-0.5f), Vec3(0.5f)},
                      ShapeCase{Shape::PineCrown, "PineCrown", Vec3(-0.5f), Vec3(0.5f)},
                      ShapeCase{Shape::Rock, "Rock", Vec3(-0.5f), Vec3(0.5f)},
                      ShapeCase{Shape::Kerb, "Kerb", Vec3(-0.5f), Vec3(0.5f)},
                      ShapeCase{Shape::StreetLamp, "StreetLamp", Vec3(-0.5f), Vec3(0.5f)},
                      ShapeCase{Shape::TrafficCone, "TrafficCone", Vec3(-0.5f), Vec3(0.5f)},
                      ShapeCase{Shape::Drum, "Drum", Vec3(-0.5f), Vec3(0.5f)},
                      ShapeCase{Shape::Barrier, "Barrier", Vec3(-0.5f), Vec3(0.5f)},
                      ShapeCase{Shape::Bollard, "Bollard", Vec3(-0.5f), Vec3(0.5f)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeMesh, ABodyAndItsGlassTogetherFillTheirProfileBox) {
    for (Shape body :
         {Shape::SedanBody, Shape::CoupeBody, Shape::HatchbackBody, Shape::BusBody, Shape::TruckBody}) {
        SCOPED_TRACE("body " + std::to_string(static_cast<int>(body)));
        const engine::BodyProfile& profile = engine::bodyProfile(body);
        // Makes sure the lookup gave this body's own profile, as the glass and the sections below
        // are taken from it.
        ASSERT_EQ(profile.body, body);
        Bounds both = boundsOf(render::buildShapeMesh(body));
        Bounds glass = boundsOf(render::buildShapeMesh(profile.glass));
        // Adding the two extreme corners of the glass is enough to join the boxes, because each
        // axis is widened on its own.
        both.add(glass.low);
        both.add(glass.high);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(both.low[axis], -0.5f, 1e-3f) << "axis " << axis;
            EXPECT_NEAR(both.high[axis], 0.5f, 1e-3f) << "axis " << axis;
        }
        // The glass sits above the body's sills, in its upper half.
        EXPECT_GT(glass.low.y, -0.1f);
        // Arches over the wheels: runs of sections whose foot stands well above the sills.
        const auto& lower = profile.lower;
        // Arches are measured from the lowest foot in the profile, so the profile may sit at any
        // height: with the lowest at -0.5, a section counts once its foot is above -0.2.
        float lowest = 1e9f;
        for (const auto& s : lower) lowest = std::min(lowest, s.bottom);
        int arched = 0;
        for (const auto& s : lower) arched += s.bottom > lowest + 0.3f ? 1 : 0;
        EXPECT_GE(arched, 3) << "sections raised over the wheels";
    }
}

// A ramp turned the other way would fill the same box and could still have proper winding and
// normals, so its direction needs this test. Corners above 0.49 are those of the top edge at 0.5.
TEST(ShapeMesh, RampRisesTowardPlusZ) {
    render::ShapeMesh ramp = render::buildShapeMesh(Shape::Ramp);
    for (const auto& v : ramp.vertices)
        if (v.position.y > 0.49f) {
            EXPECT_GT(v.position.z, 0.49f) << "the high edge is at the back";
        }
}

TEST(ShapeMesh, CapsuleEndsAreRoundWhenTwiceAsTallAsWide) {
    render::ShapeMesh capsule = render::buildShapeMesh(Shape::Capsule);
    // Scaled (1, 2, 1), every point of the top end lies on a sphere of radius 0.5 about the end's centre.
    for (const auto& v : capsule.vertices) {
        Vec3 scaled{v.position.x, v.position.y * 2, v.position.z};
        // Doubling the height puts the top at 1 and the end's centre at 0.5, so the tip is 0.5
        // from it. Corners at or below 0.5 belong to the straight side or the lower end and are
        // skipped.
        if (scaled.y > 0.5f) {
            EXPECT_NEAR(glm::length(scaled - Vec3(0, 0.5f, 0)), 0.5f, 1e-3f);
        }
    }
}

}  // namespace
