#pragma once

#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/pattern.h"

namespace engine {

/// Shapes the renderer draws, unit-sized and scaled by the transform. After the primitives come modelled
/// ones made in code: vehicle bodies with their glass (filling the box of their `BodyProfile`), wheels, and
/// the pieces that places are built of.
enum class Shape {
    Box,
    Cylinder,
    Plane,
    Sphere,
    Cone,
    Ramp,
    Capsule,
    SedanBody,
    SedanGlass,
    CoupeBody,
    CoupeGlass,
    HatchbackBody,
    HatchbackGlass,
    BusBody,
    BusGlass,
    TruckBody,
    TruckGlass,
    /// A tyre with rounded shoulders around a dark wheel well; its axle runs along X.
    Tyre,
    /// The spokes, hub and lip that sit in a Tyre of the same size.
    Rim,
    /// A leafy crown of lumps.
    TreeCrown,
    /// Three drooping tiers of a conifer.
    PineCrown,
    /// A rough boulder, flatter underneath.
    Rock,
    /// A kerb stone running along Z with rounded top edges.
    Kerb,
    /// A street lamp: base, tapering pole and an arm toward +Z ending in a lamp head.
    StreetLamp,
    /// A traffic cone on a square foot.
    TrafficCone,
    /// An oil drum with ribs and rims.
    Drum,
    /// A concrete road barrier running along Z, wide at the foot.
    Barrier,
    /// A post with a rounded cap and a collar.
    Bollard,
};

/// Surface look shared by every renderer that holds it; changing it recolours them all.
struct Material {
    std::string name;
    Color color = colors::white;
    /// Glows without lighting (markers, lamps).
    bool emissive = false;
    /// What the renderer paints on it (road markings, parking bays, facades).
    Pattern pattern = Pattern::Plain;
    /// 0 (matte) to 1: how much the sun and sky shine on it (paint, glass).
    float gloss = 0.0f;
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
