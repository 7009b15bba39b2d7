#pragma once

#include <string_view>

#include "platform/engine/class_registry.h"

namespace game {

/// Starts a level's scene straight from a button, without a level page.
class LoadLev : public engine::Component {
public:
    static constexpr std::string_view typeName = "LoadLev";
    static void describe(engine::ClassBuilder<LoadLev>& c);

    /// Loads the scene that holds level `index` at once; writes no key and shows nothing.
    void LoadLevel(int index);
};

}  // namespace game
