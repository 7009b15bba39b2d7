#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace game {

/// Shows a dialog's backdrop while the dialog shows: the page behind dims and takes no clicks, whoever opens
/// or closes the dialog.
class DialogBackdrop : public engine::Component {
public:
    /// The full-screen picture under the dialog.
    engine::Ref<engine::GameObject> backdrop;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
