/*
 * Reads the vehicle's input flags on every update and shows at most one of the two controls. The
 * wheel has priority, and tilt without the wheel hides both.
 */
#include "game/scenes/level_control_view.h"

namespace game {

void ControlSchemeView::describe(engine::ClassBuilder<ControlSchemeView>& c) {
    c.field("wheel", &ControlSchemeView::wheel).field("arrows", &ControlSchemeView::arrows);
}

PARKING_REGISTER_CLASS(ControlSchemeView);

void ControlSchemeView::start() {
    if (!driving) driving = engine().findObjectOfType<vehicle::VehicleController>();
    // Running the update here sets the right control at once instead of at the next update.
    update();
}

void ControlSchemeView::update() {
    const vehicle::VehicleController* active = driving.get();
    if (!active) return;
    bool wheelShown = active->steeringWheelInput;
    bool arrowsShown = !wheelShown && !active->tiltInput;
    // setActive is called only when the state differs, not on every update.
    if (wheel && wheel->activeSelf() != wheelShown) wheel->setActive(wheelShown);
    if (arrows && arrows->activeSelf() != arrowsShown) arrows->setActive(arrowsShown);
}

}  // namespace game
