#pragma once

#include <string_view>

#include "platform/engine/class_registry.h"
#include "platform/vehicle/chase_camera.h"

namespace game {

/// Sets the chase camera's distance and height to the size of the chosen vehicle, so that a bus or a truck
/// fills the view no more than a car does.
class ChaseCameraFit : public engine::Component {
public:
    static constexpr std::string_view typeName = "ChaseCameraFit";
    static void describe(engine::ClassBuilder<ChaseCameraFit>& c);

    engine::Ref<vehicle::ChaseCamera> chase;

    /// Runs after the level controller's start step, which picks the vehicle.
    void start() override;
};

}  // namespace game
