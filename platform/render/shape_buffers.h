#pragma once

#include <array>

#include "platform/render/gl_api.h"
#include "platform/render/scene_instances.h"
#include "platform/render/shape_mesh.h"

namespace render {

/// Every primitive's mesh in one vertex array, plus the per-frame instance buffer they are drawn with.
class ShapeBuffers {
public:
    ShapeBuffers();
    ~ShapeBuffers();
    ShapeBuffers(const ShapeBuffers&) = delete;
    ShapeBuffers& operator=(const ShapeBuffers&) = delete;

    /// Sends this frame's instances to the GPU.
    void upload(const std::vector<Instance>& instances);
    /// Draws `count` instances of a shape starting at instance `first` of the last upload.
    void draw(engine::Shape shape, int first, int count);

private:
    struct Range {
        GLsizei indexCount = 0;
        size_t indexOffset = 0;
    };
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0, instances_ = 0;
    size_t instanceCapacity_ = 0;
    std::array<Range, kShapeCount> ranges_{};
};

}  // namespace render
