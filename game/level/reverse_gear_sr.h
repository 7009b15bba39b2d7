#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/data/run_context.h"
#include "platform/engine/class_registry.h"

namespace game {

/// The reverse button: toggles the shared reverse flag and its picture.
class ReverseGearSR : public engine::Component {
public:
    static constexpr std::string_view typeName = "ReverseGearSR";
    static void describe(engine::ClassBuilder<ReverseGearSR>& c);

    /// True while reverse is selected; every level starts in drive.
    static bool& isReverseGear(engine::Engine& engine) { return context(engine).flags.isReverseGear; }
    /// Picture while in drive [0] and while in reverse [1].
    std::array<engine::SpriteName, 2> gearSP{};

    /// Bound to the reverse button (either may be bound).
    void showReverse();
    void showReverseButton();
    /// The picture shows R while reverse is selected or the vehicle backs up on the brake pedal.
    void update() override;
};

}  // namespace game
