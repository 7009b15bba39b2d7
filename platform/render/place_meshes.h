#pragma once

#include "platform/render/shape_mesh.h"

namespace render {

/// True for the modelled shapes that places are built of (trees, rocks, kerbs, lamps, props).
bool isPlaceShape(engine::Shape shape);
/// The mesh of a place shape, filling the unit cube.
ShapeMesh placeMesh(engine::Shape shape, MeshDetail detail);

}  // namespace render
