/*
 * Scans the cameras for the greatest depth; on a tie the first one found stays.
 */
#include "platform/engine/camera.h"

#include "platform/engine/engine.h"

namespace engine {

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* camera : Engine::current().findObjectsOfType<Camera>())
        if (!best || camera->depth > best->depth) best = camera;
    return best;
}

}  // namespace engine
