#pragma once

#include <string_view>

#include "platform/engine/class_registry.h"
#include "platform/vehicle/vehicle_controller.h"

namespace game {

/// Shows the steering wheel or the arrow buttons, whichever the active vehicle's control scheme reads.
class ControlSchemeView : public engine::Component {
public:
    static constexpr std::string_view typeName = "ControlSchemeView";
    static void describe(engine::ClassBuilder<ControlSchemeView>& c);

    engine::Ref<engine::GameObject> wheel;
    engine::Ref<engine::GameObject> arrows;
    /// The active vehicle's driving component, found at start when not wired.
    engine::Ref<vehicle::VehicleController> driving;

    void start() override;
    void update() override;
};

}  // namespace game
