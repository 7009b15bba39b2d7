#pragma once

#include "platform/engine/vehicle_bodies.h"
#include "platform/render/shape_mesh.h"

namespace render {

/// True for the shapes of vehicles: bodies, their glass, tyres and rims.
bool isVehicleShape(engine::Shape shape);
/// The mesh of a vehicle shape: a body or its glass lofted from its engine::BodyProfile and fitted to the
/// profile's box, or a wheel's tyre or rim in the unit cube.
ShapeMesh vehicleMesh(engine::Shape shape, MeshDetail detail);

}  // namespace render
