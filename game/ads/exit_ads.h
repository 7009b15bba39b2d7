#pragma once

#include <string_view>

#include "game/ads/single_instance.h"
#include "platform/engine/class_registry.h"

namespace game {

/// The exit-prompt promotions; reports a tap on the promotion.
class Exit_Ads : public SingleInstance<Exit_Ads> {
public:
    static constexpr std::string_view typeName = "Exit_Ads";
    static void describe(engine::ClassBuilder<Exit_Ads>& c);

    /// Reports a tap on the promotion to the promotion server.
    void GetClickCount();
};

}  // namespace game
