#pragma once

#include <string_view>

#include "platform/engine/class_registry.h"
#include "platform/engine/collider.h"

namespace game {

/// A loose stone: becomes a free physics body when the vehicle first touches it.
class StonesSR : public engine::Component {
public:
    static constexpr std::string_view typeName = "StonesSR";
    static void describe(engine::ClassBuilder<StonesSR>& c);

    bool isAttached = false;

    void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
