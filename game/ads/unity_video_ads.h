#pragma once

#include <string_view>

#include "game/ads/single_instance.h"
#include "platform/engine/class_registry.h"

namespace game {

/// End of the rewarded-video chain, also called directly by the menu.
class UnityVideoAds : public SingleInstance<UnityVideoAds> {
public:
    static constexpr std::string_view typeName = "UnityVideoAds";
    static void describe(engine::ClassBuilder<UnityVideoAds>& c);

    void ShowRewardedVideo();
};

}  // namespace game
