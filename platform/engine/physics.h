#pragma once

// Everything a component needs for physics: the world, bodies and colliders.
#include "platform/engine/collider.h"
#include "platform/engine/physics_world.h"
#include "platform/engine/rigidbody.h"
