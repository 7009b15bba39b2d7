#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/class_registry.h"
#include "platform/engine/input.h"

namespace game {

/// The level's keyboard shortcuts: a key clicks the first of its buttons that is showing, unless one of its
/// blocking panels is open.
class LevelKeyBindings : public engine::Component {
public:
    static constexpr std::string_view typeName = "LevelKeyBindings";
    static void describe(engine::ClassBuilder<LevelKeyBindings>& c);

    /// One shortcut.
    struct Binding {
        engine::Key key;
        std::vector<engine::Ref<engine::GameObject>> buttons;
        std::vector<engine::Ref<engine::GameObject>> blockedBy;
    };
    std::vector<Binding> bindings;

    void update() override;
};

}  // namespace game
