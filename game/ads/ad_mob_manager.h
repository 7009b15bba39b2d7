#pragma once

#include <string_view>

#include "game/ads/single_instance.h"
#include "platform/engine/class_registry.h"

namespace game {

/// The per-placement interstitial entry points.
class adMobManager : public SingleInstance<adMobManager> {
public:
    static constexpr std::string_view typeName = "adMobManager";
    static void describe(engine::ClassBuilder<adMobManager>& c);

    /// Arriving at the next level.
    void ShowInterAdNext();
    /// Going from home to the selection page.
    void ShowInterAdPlay();
};

}  // namespace game
