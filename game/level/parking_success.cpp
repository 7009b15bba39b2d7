/*
 * Looks up the level's parking goal once, when the component starts, and keeps the reference in a
 * registered field.
 */
#include "game/level/parking_success.h"

#include "game/level/parking_destination.h"

namespace game {

void ParkingSuccess::describe(engine::ClassBuilder<ParkingSuccess>& c) {
    c.field("parkDestObj", &ParkingSuccess::parkDestObj);
}
PARKING_REGISTER_CLASS(ParkingSuccess);

void ParkingSuccess::start() {
    parkDestObj = engine().findObjectOfType<ParkingDestination>();
}

}  // namespace game
