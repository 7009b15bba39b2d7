#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {

/// A light that shines all round from its object's position and fades out over `range` (street lamps at
/// night). The renderer lights the scene with the few nearest the camera, at the quality levels that allow
/// it.
class PointLight : public Component {
public:
    Color color = Color::rgb(1.0f, 0.85f, 0.6f);
    /// Metres to where the light has faded out.
    float range = 14.0f;
    /// Brightness at the light itself.
    float intensity = 1.0f;
};

}  // namespace engine
