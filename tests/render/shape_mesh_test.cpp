#include <gtest/gtest.h>

#include "platform/render/shape_mesh.h"

namespace {

using engine::Shape;
using engine::Vec3;

struct ShapeCase {
    Shape shape;
    const char* name;
    Vec3 min, max;
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

class ShapeMeshTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeMeshTest, FillsItsUnitBoxWithOutwardFacingTriangles) {
    const ShapeCase& c = GetParam();
    render::ShapeMesh mesh = render::buildShapeMesh(c.shape);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    Vec3 low(1e9f), high(-1e9f), center(0);
    for (const auto& v : mesh.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
        center += v.position;
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    }
    center /= static_cast<float>(mesh.vertices.size());
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(low[axis], c.min[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(high[axis], c.max[axis], 1e-4f) << "axis " << axis;
    }
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& b = mesh.vertices[mesh.indices[i + 1]];
        const auto& d = mesh.vertices[mesh.indices[i + 2]];
        Vec3 face = glm::cross(b.position - a.position, d.position - a.position);
        // The renderer culls by this winding, so a turned triangle would vanish on screen.
        EXPECT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0.0f) << "triangle " << i / 3;
        Vec3 middle = (a.position + b.position + d.position) / 3.0f;
        if (c.shape != Shape::Plane) {
            EXPECT_GE(glm::dot(a.normal, middle - center), -0.05f)
                << "normal points inward, triangle " << i / 3;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ShapeMeshTest,
                         ::testing::Values(ShapeCase{Shape::Box, "Box", Vec3(-0.5f), Vec3(0.5f)},
                                           ShapeCase{Shape::Cylinder, "Cylinder", Vec3(-0.5f), Vec3(0.5f)},
                                           ShapeCase{
                                               Shape::Plane, "Plane", {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
                                           ShapeCase{Shape::Sphere, "Sphere", Vec3(-0.5f), Vec3(0.5f)},
                                           ShapeCase{Shape::Cone, "Cone", Vec3(-0.5f), Vec3(0.5f)},
                                           ShapeCase{Shape::Ramp, "Ramp", Vec3(-0.5f), Vec3(0.5f)},
                                           ShapeCase{Shape::Capsule, "Capsule", Vec3(-0.5f), Vec3(0.5f)}),
                         [](const auto& info) { return std::string(info.param.name); });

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
        if (scaled.y > 0.5f) {
            EXPECT_NEAR(glm::length(scaled - Vec3(0, 0.5f, 0)), 0.5f, 1e-3f);
        }
    }
}

}  // namespace
