/*
 * Packs the meshes of all shapes, at both detail levels, into one static vertex buffer and one
 * index buffer, and draws them by instancing. The constructor records in ranges_ where each mesh's
 * indices lie, and draw looks that up to pick the slice to render. Per-instance data sits in a
 * third buffer that upload refills, so upload must come before the draws that read it. The GL
 * calls, the destructor's included, need a current GL context.
 */
#include "platform/render/shape_buffers.h"

#include <cstddef>

namespace render {
namespace {

// The model matrix takes four locations, one per column, so it uses 2 to 5 and the colour starts
// at 6.
constexpr GLuint kModelAttribute = 2;
constexpr GLuint kColorAttribute = 6;
constexpr GLuint kParamsAttribute = 7;
constexpr GLuint kOcclusionAttribute = 8;

const void* offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

ShapeBuffers::ShapeBuffers() {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    for (MeshDetail detail : {MeshDetail::Full, MeshDetail::Coarse}) {
        for (int shape = 0; shape < kShapeCount; ++shape) {
            ShapeMesh mesh = buildShapeMesh(static_cast<engine::Shape>(shape), detail);
            Range& range = ranges_[static_cast<size_t>(detail)][static_cast<size_t>(shape)];
            // The offset is in bytes and is read before the mesh is appended: with 36 indices
            // already stored, the next mesh starts at 144.
            range.indexOffset = indices.size() * sizeof(uint32_t);
            range.indexCount = static_cast<GLsizei>(mesh.indices.size());
            // GL ES 3.0 has no base-vertex draws, so indices point into the shared buffer directly.
            const auto base = static_cast<uint32_t>(vertices.size());
            for (uint32_t index : mesh.indices) indices.push_back(base + index);
            vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        }
    }
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(kOcclusionAttribute);
    glVertexAttribPointer(kOcclusionAttribute, 1, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          offset(offsetof(MeshVertex, occlusion)));
    glGenBuffers(1, &indices_);
    // The element buffer binding is kept in the vertex array, so this must happen while vao_ is
    // bound; draw then needs no index binding of its own.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &instances_);
    // Locations 2 to 7 advance once per instance instead of once per vertex. Their pointers are
    // left to draw, which sets them for each group.
    for (GLuint attribute = kModelAttribute; attribute <= kParamsAttribute; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
    glBindVertexArray(0);
}

ShapeBuffers::~ShapeBuffers() {
    glDeleteBuffers(1, &instances_);
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vao_);
}

void ShapeBuffers::upload(const std::vector<Instance>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    size_t bytes = instances.size() * sizeof(Instance);
    // Capacity counts instances, not bytes. A first upload of 100 reserves room for 200, so 150
    // later reuses the storage and 201 grows it to 402.
    if (instances.size() > instanceCapacity_) {
        instanceCapacity_ = instances.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Instance)), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

void ShapeBuffers::draw(engine::Shape shape, MeshDetail detail, int first, int count) {
    if (count <= 0) return;
    glBindVertexArray(vao_);
    // glVertexAttribPointer captures the buffer bound to GL_ARRAY_BUFFER at the time of the call,
    // so instances_ has to be bound before the pointers are set.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // Without base-instance draws the instance attributes are pointed at the group's first instance.
    size_t base = static_cast<size_t>(first) * sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              offset(base + offsetof(Instance, model) + column * sizeof(glm::vec4)));
    glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          offset(base + offsetof(Instance, color)));
    glVertexAttribPointer(kParamsAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          offset(base + offsetof(Instance, params)));
    const Range& range = ranges_[static_cast<size_t>(detail)][static_cast<size_t>(shape)];
    glDrawElementsInstanced(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT, offset(range.indexOffset),
                            count);
}

}  // namespace render
