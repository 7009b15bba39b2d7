#pragma once

#include <string_view>

#include "platform/engine/class_registry.h"
#include "platform/engine/ui.h"

namespace game {

/// Shows the parking goal's collision limit on its display from the start; the hits count it down later.
class CollisionLimitLabel : public engine::Component {
public:
    static constexpr std::string_view typeName = "CollisionLimitLabel";
    static void describe(engine::ClassBuilder<CollisionLimitLabel>& c);

    /// The display; this object's own text when not wired.
    engine::Ref<engine::Text> label;

    /// Runs after the goals' start steps, which set the limit: the scene adds it after them.
    void start() override;
};

}  // namespace game
