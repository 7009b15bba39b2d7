/*
 * Registers a component that publishes no operations or fields.
 */
#include "game/menu/garage.h"

namespace game {

void Garage::describe(engine::ClassBuilder<Garage>&) {}
PARKING_REGISTER_CLASS(Garage);

}  // namespace game
