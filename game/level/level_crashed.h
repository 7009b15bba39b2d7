#pragma once

#include <string_view>

#include "platform/engine/class_registry.h"
#include "platform/engine/collider.h"
#include "platform/vehicle/vehicle_controller.h"

namespace game {

/// A crash zone: the vehicle entering it fails the level at once and is removed half a second later.
class LevelCrashed : public engine::Component {
public:
    static constexpr std::string_view typeName = "LevelCrashed";
    static void describe(engine::ClassBuilder<LevelCrashed>& c);

    engine::Ref<engine::GameObject> levelFailed;
    engine::Ref<engine::GameObject> controllObj;
    engine::Ref<vehicle::VehicleController> mycarController;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    /// Freezes time and removes the vehicle.
    void showPromptDelay();

private:
    engine::Routine promptLater();
};

}  // namespace game
