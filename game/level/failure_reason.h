#pragma once

#include <string_view>

#include "platform/engine/class_registry.h"
#include "platform/engine/ui.h"

namespace game {

/// Why a level was lost.
enum class FailureCause { TimeUp, EnergyEmpty, CrashZone, CollisionLimit };

/// The line of the level-failed panel that tells the player why the level was lost.
class FailureReason : public engine::Component {
public:
    static constexpr std::string_view typeName = "FailureReason";
    static void describe(engine::ClassBuilder<FailureReason>& c);

    /// The text that shows the reason.
    engine::Ref<engine::Text> reasonTxt;

    /// What the panel says for each cause.
    static std::string_view describeCause(FailureCause cause);
    void show(FailureCause cause);
};

/// Shows the level-failed panel, with the reason when the panel carries a FailureReason.
void showFailedPanel(engine::GameObject* panel, FailureCause cause);

}  // namespace game
