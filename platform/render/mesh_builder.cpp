/*
 * Builds triangle meshes from points, normals and occlusion values. Corners go in through vertex,
 * whose returned index is then handed to triangle; quad, grid, cap and lathe all end in these two,
 * so their winding is settled in one place, from the normals. append copies indices as they are
 * instead. lathe works on a builder of its own and returns its mesh, and fitToUnitBox rescales a
 * finished mesh in place and settles the winding again.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>

namespace render {

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

uint32_t MeshBuilder::vertex(Vec3 position, Vec3 normal, float occlusion) {
    mesh_.vertices.push_back({position, glm::normalize(normal), occlusion});
    return static_cast<uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::triangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto& v = mesh_.vertices;
    Vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // The cross product is twice the triangle's area long, so areas under 5e-8 are dropped. This
    // removes the collapsed triangles where a lathe profile reaches radius 0 and a whole ring
    // shares one point.
    if (glm::length(face) < 1e-7f) return;
    Vec3 normals = v[a].normal + v[b].normal + v[c].normal;
    // Swapping two corners reverses the face. Callers may therefore give corners in either order,
    // but their normals must point to the visible side.
    if (glm::dot(face, normals) < 0) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, float occlusion) {
    uint32_t i = vertex(a, normal, occlusion), j = vertex(b, normal, occlusion);
    uint32_t k = vertex(c, normal, occlusion), l = vertex(d, normal, occlusion);
    triangle(i, j, k);
    triangle(i, k, l);
}

void MeshBuilder::flatTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    triangle(vertex(a, normal), vertex(b, normal), vertex(c, normal));
}

void MeshBuilder::grid(const std::vector<Vec3>& points, int rows, int columns, bool closedRows,
                       const std::function<Vec3(int)>& inside, const std::function<float(Vec3)>& occlusion) {
    auto at = [&](int r, int c) -> const Vec3& {
        // c runs from -1 to columns here. With 8 columns in a closed row, -1 becomes 7 and 8
        // becomes 0; open rows clamp instead, which makes the slope at an edge one-sided.
        if (closedRows) c = (c + columns) % columns;
        return points[static_cast<size_t>(std::clamp(r, 0, rows - 1) * columns +
                                          std::clamp(c, 0, columns - 1))];
    };
    const auto base = static_cast<uint32_t>(mesh_.vertices.size());
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const Vec3& p = at(r, c);
            Vec3 away = p - inside(r);
            Vec3 normal = glm::cross(at(r, c + 1) - at(r, c - 1), at(r + 1, c) - at(r - 1, c));
            // Where neighbouring points coincide the slopes give no direction, so the one away
            // from the inside point serves, and straight up if that is zero too. Normalizing a
            // zero vector in vertex would give NaN.
            if (glm::length(normal) < 1e-6f) normal = away;
            if (glm::dot(normal, away) < 0) normal = -normal;
            if (glm::length(normal) < 1e-6f) normal = Vec3(0, 1, 0);
            vertex(p, normal, occlusion(p));
        }
    }
    const int spans = closedRows ? columns : columns - 1;
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c < spans; ++c) {
            int next = (c + 1) % columns;
            uint32_t a = base + r * columns + c, b = base + r * columns + next;
            uint32_t d = base + (r + 1) * columns + next, e = base + (r + 1) * columns + c;
            triangle(a, b, d);
            triangle(a, d, e);
        }
    }
}

void MeshBuilder::cap(const std::vector<Vec3>& loop, Vec3 normal, float occlusion) {
    // The loop must not be empty, since its size divides the sum. Its points are added as new
    // corners with the flat normal, so shading breaks sharply where the cap meets a side.
    Vec3 middle(0);
    for (const Vec3& p : loop) middle += p;
    middle /= static_cast<float>(loop.size());
    uint32_t centre = vertex(middle, normal, occlusion);
    const auto first = static_cast<uint32_t>(mesh_.vertices.size());
    for (const Vec3& p : loop) vertex(p, normal, occlusion);
    for (uint32_t i = 0; i < loop.size(); ++i)
        triangle(centre, first + i, first + (i + 1) % static_cast<uint32_t>(loop.size()));
}

void MeshBuilder::append(const ShapeMesh& mesh, const glm::mat4& transform) {
    // The inverse transpose keeps normals perpendicular under uneven scaling: stretching x by 2
    // halves a normal's x before it is normalized. The transform must not flatten an axis, or it
    // has no inverse.
    const glm::mat3 normals = glm::inverseTranspose(glm::mat3(transform));
    const auto base = static_cast<uint32_t>(mesh_.vertices.size());
    for (const MeshVertex& v : mesh.vertices)
        mesh_.vertices.push_back(
            {Vec3(transform * glm::vec4(v.position, 1)), glm::normalize(normals * v.normal), v.occlusion});
    for (uint32_t index : mesh.indices) mesh_.indices.push_back(base + index);
}

ShapeMesh lathe(const std::vector<ProfilePoint>& profile, int segments) {
    MeshBuilder builder;
    // The extra column repeats the first one after the full turn, so s + 1 below needs no
    // wrapping.
    const int columns = segments + 1;
    std::vector<uint32_t> ring;
    for (const ProfilePoint& point : profile) {
        for (int s = 0; s < columns; ++s) {
            float angle = 2 * kPi * s / segments;
            float c = std::cos(angle), sn = std::sin(angle);
            ring.push_back(builder.vertex({point.radius * c, point.y, point.radius * sn},
                                          {point.normal.x * c, point.normal.y, point.normal.x * sn},
                                          point.occlusion));
        }
    }
    for (size_t row = 0; row + 1 < profile.size(); ++row) {
        // The twin points of a hard edge span no surface, so their rings stay unjoined.
        if (profile[row].radius == profile[row + 1].radius && profile[row].y == profile[row + 1].y) continue;
        for (int s = 0; s < segments; ++s) {
            uint32_t a = ring[row * columns + s], b = ring[row * columns + s + 1];
            uint32_t c = ring[(row + 1) * columns + s + 1], d = ring[(row + 1) * columns + s];
            builder.triangle(a, b, c);
            builder.triangle(a, c, d);
        }
    }
    return builder.take();
}

std::vector<ProfilePoint> capped(std::vector<ProfilePoint> side, float bottom, float top) {
    // side must hold at least one point and run from bottom to top, as its ends supply the discs'
    // radius and occlusion. A side that ends at radius 0 is already shut and gets no top disc.
    const float low = side.front().occlusion, high = side.back().occlusion;
    std::vector<ProfilePoint> profile{{0, bottom, {0, -1}, low}, {side.front().radius, bottom, {0, -1}, low}};
    profile.insert(profile.end(), side.begin(), side.end());
    if (side.back().radius > 0) {
        profile.push_back({side.back().radius, top, {0, 1}, high});
        profile.push_back({0, top, {0, 1}, high});
    }
    return profile;
}

void fitToUnitBox(ShapeMesh& mesh, Vec3 center, Vec3 size) {
    for (MeshVertex& v : mesh.vertices) {
        v.position = (v.position - center) / size;
        // Multiplying by size is the inverse transpose of the division applied to the position.
        v.normal = glm::normalize(v.normal * size);
    }
    // Squeezing a shape can tip a sliver past its corners' normals: turn those back.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const MeshVertex &a = mesh.vertices[mesh.indices[t]], &b = mesh.vertices[mesh.indices[t + 1]],
                         &c = mesh.vertices[mesh.indices[t + 2]];
        Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(face, a.normal + b.normal + c.normal) < 0)
            std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
    }
}

void fitToUnitBox(ShapeMesh& mesh) {
    Vec3 low(1e9f), high(-1e9f);
    for (const MeshVertex& v : mesh.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    // A flat mesh has no extent along one axis; the floor of 1e-4 keeps the division finite.
    // Bounds of 0 to 4 give centre 2 and size 4, hence -0.5 to 0.5.
    fitToUnitBox(mesh, (low + high) * 0.5f, glm::max(high - low, Vec3(1e-4f)));
}

}  // namespace render
