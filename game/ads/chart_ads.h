#pragma once

#include <string_view>

#include "game/ads/single_instance.h"
#include "platform/engine/class_registry.h"

namespace game {

/// The Chartboost placement: only writes to the debug log.
class chart_Ads : public SingleInstance<chart_Ads> {
public:
    static constexpr std::string_view typeName = "chart_Ads";
    static void describe(engine::ClassBuilder<chart_Ads>& c);

    /// Logs "chartboost" unless "NoAds" is 1.
    void ShowAds();
};

}  // namespace game
