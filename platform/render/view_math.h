#pragma once

#include <array>
#include <optional>

#include "platform/engine/camera.h"
#include "platform/engine/math.h"
#include "platform/engine/ui.h"

namespace render {

/// What one camera sees: its matrices and where it stands. The engine's space is left-handed (Y up, +Z
/// forward, +X right), so the view looks down +Z and the projection is the left-handed one.
struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    engine::Vec3 position{0, 0, 0};
    engine::Vec3 forward{0, 0, 1};
    float nearClip = 0.3f;
    float farClip = 1000.0f;
};

/// The view of a camera on a target of the given aspect; the far plane is cut to `maxDistance`.
CameraView cameraView(const engine::Camera& camera, float aspect, float maxDistance);

/// How far along its direction the view meets the ground plane (y = 0); none when it looks level, up or
/// from below the ground.
std::optional<float> groundDistance(const CameraView& view);

/// Six planes (inward normals) of a view volume.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    /// False only when the sphere lies wholly outside one plane.
    bool intersectsSphere(engine::Vec3 center, float radius) const;

private:
    std::array<engine::Vec4, 6> planes_;
};

/// Whether a direction from the eye (a point infinitely far away, as the sun) shows in the view, or within
/// `margin` (in halves of the screen) of its edges.
bool directionInView(const CameraView& view, engine::Vec3 direction, float margin);

/// How the canvas covers a framebuffer: the whole of it, the reference canvas grown to its shape
/// (engine::canvasSizeFor), so the UI reaches every edge of the window at every shape.
struct CanvasViewport {
    int width = 1280, height = 720;
    engine::Vec2 canvas{engine::kCanvasWidth, engine::kCanvasHeight};
    /// A point given in 0..1 of the window (origin top left, as SDL reports) in canvas pixels (origin bottom
    /// left).
    engine::Vec2 toCanvas(engine::Vec2 windowFraction) const;
};
CanvasViewport canvasViewport(int framebufferWidth, int framebufferHeight);

}  // namespace render
