/*
 * On a key press, looks through the bindings and clicks an on-screen button for the key, so a
 * shortcut goes through the button itself and needs no action of its own.
 */
#include "game/scenes/level_key_bindings.h"

#include "platform/engine/ui.h"

namespace game {

void LevelKeyBindings::describe(engine::ClassBuilder<LevelKeyBindings>&) {}

PARKING_REGISTER_CLASS(LevelKeyBindings);

namespace {

// An unset reference counts as not showing: such a button is passed over and such a panel blocks
// nothing.
bool showing(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

}  // namespace

void LevelKeyBindings::update() {
    const engine::Input& input = engine().input();
    for (const Binding& binding : bindings) {
        if (!input.getKeyDown(binding.key)) continue;
        bool blocked = false;
        for (const auto& panel : binding.blockedBy) blocked = blocked || showing(panel);
        if (blocked) continue;
        for (const auto& button : binding.buttons) {
            if (!showing(button)) continue;
            engine::ui::click(*button);
            // One click per press: without this, a button that the click has just revealed could
            // be clicked in the same pass.
            break;
        }
    }
}

}  // namespace game
