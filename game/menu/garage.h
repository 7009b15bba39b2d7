#pragma once

#include <string_view>

#include "platform/engine/class_registry.h"

namespace game {

/// Marks the garage's scene object; it has no behaviour.
class Garage : public engine::Component {
public:
    static constexpr std::string_view typeName = "Garage";
    static void describe(engine::ClassBuilder<Garage>& c);
};

}  // namespace game
