#pragma once

#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/mesh_renderer.h"

namespace engine {

/// One cross-section of a lofted body, in vehicle space (metres; Y up from the ground, +Z the nose): a
/// rounded outline from `bottom` to `top`, `halfWidthBottom` wide at its foot and `halfWidthTop` at its head.
struct BodySection {
    float z, bottom, top, halfWidthBottom, halfWidthTop;
    /// The outline as `points` corners all round (a multiple of 4), the first at the right: squarer below
    /// the middle (sills), rounder above (shoulders and roof).
    std::vector<Vec3> outline(int points) const;
};

/// A lamp of a body on its right side (the left one mirrors it): centre and size in vehicle space.
struct BodyLamp {
    Vec3 center, size;
};

/// The shape of one vehicle body: the painted lower body and roof, and the glass between them, each a run
/// of sections from tail to nose. The renderer lofts the meshes from it; the vehicle builder scales them into
/// `box()` and puts the lamps on. The wheels are not part of it.
struct BodyProfile {
    Shape body = Shape::SedanBody;
    Shape glass = Shape::SedanGlass;
    std::vector<BodySection> lower, glassHouse, roof;
    BodyLamp headlight, taillight, reverseLight;

    /// The box every section's outline fits in: centre and size in vehicle space.
    struct Box {
        Vec3 center, size;
    };
    Box box() const;
};

/// The profile whose body or glass shape is `shape`; the sedan's for any other shape.
const BodyProfile& bodyProfile(Shape shape);

}  // namespace engine
