#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {

/// A view into the scene; the renderer draws through the enabled camera of highest depth.
class Camera : public Component {
public:
    /// Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    /// Width over height; follows the screen unless set.
    float aspect = 16.0f / 9.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    int depth = 0;
    Color background = Color::hex(0x87b6e0);

    /// The camera the renderer uses: enabled, active, highest depth; null when none.
    static Camera* main();
};

}  // namespace engine
