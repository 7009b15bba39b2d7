#pragma once

#include <string_view>

#include "game/data/run_context.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/collider.h"
#include "platform/engine/ui.h"
#include "platform/vehicle/vehicle_controller.h"

namespace game {

/// The energy bar of normal mode: counted collisions of the vehicle drain it and set the damage cost; an
/// empty bar fails the level.
class EnergyBarSR : public engine::Component {
public:
    static constexpr std::string_view typeName = "EnergyBarSR";
    static void describe(engine::ClassBuilder<EnergyBarSR>& c);

    /// Fill is the remaining energy, colour its band.
    engine::Ref<engine::Image> progressBarImg;
    /// True during the cool-down after a counted collision.
    bool CanCollid = false;
    engine::Ref<vehicle::VehicleController> plarerCar;

    void start() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    /// Records the damage cost and, when the bar is empty, starts the energy failure.
    void LevFailedShow();
    /// The energy failure, 2 seconds later.
    void showCrashes();
    /// Ends the cool-down 3 seconds later.
    void CanCollids();

private:
    Preferences prefs() const;
    engine::Routine failLater();
    engine::Routine coolDown();
};

}  // namespace game
