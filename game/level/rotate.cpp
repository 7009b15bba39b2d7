/*
 * Starts from the object's own rotation and adds 100 degrees per second to y, scaled by frame
 * time.
 */
#include "game/level/rotate.h"

#include "platform/engine/engine.h"

namespace game {

void Rotate::describe(engine::ClassBuilder<Rotate>& c) {
    c.field("angle", &Rotate::angle);
}
PARKING_REGISTER_CLASS(Rotate);

void Rotate::start() {
    angle = transform().eulerAngles();
}

void Rotate::update() {
    angle.y += kRate * engine().clock().deltaTime;
    transform().setEulerAngles(angle);
}

}  // namespace game
