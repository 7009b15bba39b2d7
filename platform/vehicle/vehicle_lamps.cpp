/*
 * Copies the braking and reversing state of the VehicleController on the same object into two lamp
 * materials every frame; without a controller nothing changes, and an unset material is skipped.
 */
#include "platform/vehicle/vehicle_lamps.h"

#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_look.h"

namespace vehicle {

void VehicleLamps::update() {
    const VehicleController* controller = getComponent<VehicleController>();
    if (!controller) return;
    if (brakeLamps) brakeLamps->color = controller->braking() ? lamp_colors::brakeOn : lamp_colors::brakeOff;
    if (reverseLamps) {
        reverseLamps->color = controller->reversing() ? lamp_colors::reverseOn : lamp_colors::reverseOff;
        reverseLamps->emissive = controller->reversing();
    }
}

}  // namespace vehicle
