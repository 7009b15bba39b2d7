#pragma once

#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {

/// Primitive shapes the renderer draws, unit-sized and scaled by the transform.
enum class Shape { Box, Cylinder, Plane, Sphere, Cone, Ramp, Capsule };

/// Surface look shared by every renderer that holds it; changing it recolours them all.
struct Material {
    std::string name;
    Color color = colors::white;
    /// Glows without lighting (markers, lamps).
    bool emissive = false;
    /// Painted stripes on the ground (road markings, parking bays) in the renderer's own pattern.
    std::string pattern;
};
using MaterialRef = std::shared_ptr<Material>;

/// Makes a material, for scenes and tests.
MaterialRef makeMaterial(std::string name, Color color, bool emissive = false);

/// Draws its object as a primitive shape with a material.
class MeshRenderer : public Component {
public:
    Shape shape = Shape::Box;
    MaterialRef material;
    bool castShadows = true;
};

}  // namespace engine
