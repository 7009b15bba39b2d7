/*
 * Turns a camera's pose and lens settings into matrices, and answers what the view can see. A
 * Frustum draws its planes from a combined matrix, while groundDistance and directionInView read a
 * finished CameraView. The canvas functions stand apart: they size the UI to the framebuffer and
 * map window points into it.
 */
#include "platform/render/view_math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/ui.h"

namespace render {

CameraView cameraView(const engine::Camera& camera, float aspect, float maxDistance) {
    const engine::Transform& transform = camera.transform();
    CameraView view;
    view.position = transform.position();
    view.forward = transform.forward();
    view.nearClip = std::max(camera.nearClip, 0.01f);
    // Keeps the far plane beyond the near one, since the projection divides by their difference:
    // near 0.3 with a limit of 0.1 gives far 0.6.
    view.farClip = std::max(std::min(camera.farClip, maxDistance), view.nearClip * 2);
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), view.position) * glm::mat4_cast(transform.rotation());
    view.view = glm::inverse(pose);
    float fov = glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f));
    view.projection = glm::perspectiveLH_NO(fov, std::max(aspect, 0.01f), view.nearClip, view.farClip);
    view.viewProjection = view.projection * view.view;
    return view;
}

Frustum::Frustum(const glm::mat4& m) {
    glm::mat4 t = glm::transpose(m);
    // A point is inside when its clip x, y and z each lie within -w..w, so each plane is the last
    // row plus or minus another. The z pair relies on the -1..1 depth range that cameraView's
    // projection uses.
    planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    // Unit normals make the plane equation a distance in world units, which intersectsSphere
    // compares with a radius.
    for (engine::Vec4& plane : planes_) plane /= glm::length(engine::Vec3(plane));
}

bool Frustum::intersectsSphere(engine::Vec3 center, float radius) const {
    for (const engine::Vec4& plane : planes_)
        if (glm::dot(engine::Vec3(plane), center) + plane.w < -radius) return false;
    return true;
}

std::optional<float> groundDistance(const CameraView& view) {
    if (view.forward.y >= -0.01f) return std::nullopt;
    // From height 10 with forward.y at -0.5 the ground is 20 units along the view.
    const float along = -view.position.y / view.forward.y;
    if (along <= 0.0f) return std::nullopt;
    return along;
}

bool directionInView(const CameraView& view, engine::Vec3 direction, float margin) {
    // The mat3 drops the camera's translation, so only its rotation acts on the direction.
    const glm::vec4 clip = view.projection * glm::mat4(glm::mat3(view.view)) * glm::vec4(direction, 0.0f);
    if (clip.w <= 0.0f) return false;
    const float limit = (1.0f + margin) * clip.w;
    return std::abs(clip.x) <= limit && std::abs(clip.y) <= limit;
}

CanvasViewport canvasViewport(int framebufferWidth, int framebufferHeight) {
    CanvasViewport viewport;
    viewport.width = std::max(1, framebufferWidth);
    viewport.height = std::max(1, framebufferHeight);
    viewport.canvas = engine::canvasSizeFor(viewport.width, viewport.height);
    return viewport;
}

engine::Vec2 CanvasViewport::toCanvas(engine::Vec2 windowFraction) const {
    // Flips y: the window's top left (0, 0) becomes (0, canvas.y).
    return {windowFraction.x * canvas.x, (1.0f - windowFraction.y) * canvas.y};
}

}  // namespace render
