#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/mesh_renderer.h"

namespace engine::build {

/// An empty object at a local position.
GameObject* empty(std::string name, GameObject* parent = nullptr, Vec3 position = {0, 0, 0});
/// A visible primitive: position, Euler rotation (degrees) and size through the local scale.
GameObject* shape(std::string name, GameObject* parent, Shape shape, Vec3 position, Vec3 size,
                  MaterialRef material, Vec3 eulerDegrees = {0, 0, 0});

}  // namespace engine::build
