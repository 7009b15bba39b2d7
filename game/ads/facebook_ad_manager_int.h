#pragma once

#include <string_view>

#include "game/ads/single_instance.h"
#include "platform/engine/class_registry.h"

namespace game {

/// Head of the interstitial chain.
class FacebookAdManagerInt : public SingleInstance<FacebookAdManagerInt> {
public:
    static constexpr std::string_view typeName = "FacebookAdManagerInt";
    static void describe(engine::ClassBuilder<FacebookAdManagerInt>& c);

    /// Shows an interstitial if one is ready; returns at once.
    void ShowInterstitial();
};

}  // namespace game
