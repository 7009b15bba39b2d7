/*
 * Maps a stored control scheme to the vehicle's steering input; a number that matches no case
 * gives an empty result, so callers must test it before use.
 */
#include "game/data/control_scheme.h"

namespace game {

std::optional<vehicle::SteeringInput> steeringInputOf(ControlScheme scheme) {
    switch (scheme) {
        case SteeringWheelControl:
            return vehicle::SteeringInput::Wheel;
        case TouchButtonControl:
            return vehicle::SteeringInput::TouchButtons;
        case TiltControl:
            return vehicle::SteeringInput::Tilt;
    }
    return std::nullopt;
}

}  // namespace game
