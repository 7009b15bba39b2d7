#pragma once

#include <array>
#include <string_view>

#include "platform/engine/class_registry.h"

namespace game {

/// The star display of one level button: shows the stars stored for its level when the button first shows.
class ShowLevelStar : public engine::Component {
public:
    static constexpr std::string_view typeName = "ShowLevelStar";
    static void describe(engine::ClassBuilder<ShowLevelStar>& c);

    /// Element 0 three stars, 1 two stars, 2 one star, 3 no stars.
    std::array<engine::Ref<engine::GameObject>, 4> Stars;
    /// Level index of the button.
    int index = 0;

    void start() override;
};

}  // namespace game
