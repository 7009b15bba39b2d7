#pragma once

#include <array>

#include "platform/render/gl_api.h"
#include "platform/render/scene_instances.h"
#include "platform/render/shape_mesh.h"

namespace render {

/// Every primitive's mesh, in full and coarse, in one vertex array, plus the per-frame instance buffer they
/// are drawn with.
class ShapeBuffers {
public:
    /// Builds every shape's mesh and uploads it.
    ShapeBuffers();
    ~ShapeBuffers();
    ShapeBuffers(const ShapeBuffers&) = delete;
    ShapeBuffers& operator=(const ShapeBuffers&) = delete;

    /// Sends this frame's instances to the GPU.
    void upload(const std::vector<Instance>& instances);
    /// Draws `count` instances of a shape at a detail starting at instance `first` of the last upload.
    void draw(engine::Shape shape, MeshDetail detail, int first, int count);

private:
    struct Range {
        GLsizei indexCount = 0;
        size_t indexOffset = 0;
    };
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0, instances_ = 0;
    size_t instanceCapacity_ = 0;
    std::array<std::array<Range, kShapeCount>, kMeshDetails> ranges_{};
};

}  // namespace render
