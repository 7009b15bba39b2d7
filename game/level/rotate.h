#pragma once

#include <string_view>

#include "platform/engine/class_registry.h"
#include "platform/engine/math.h"

namespace game {

/// Spins its object about the vertical axis (markers, scenery).
class Rotate : public engine::Component {
public:
    static constexpr std::string_view typeName = "Rotate";
    static void describe(engine::ClassBuilder<Rotate>& c);

    /// Euler rotation in degrees; y grows by `kRate` per second.
    engine::Vec3 angle{0, 0, 0};
    static constexpr float kRate = 100.0f;

    void start() override;
    void update() override;
};

}  // namespace game
