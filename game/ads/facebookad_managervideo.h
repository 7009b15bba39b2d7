#pragma once

#include <string_view>

#include "game/ads/single_instance.h"
#include "platform/engine/class_registry.h"

namespace game {

/// Head of the rewarded-video chain.
class FacebookadManagervideo : public SingleInstance<FacebookadManagervideo> {
public:
    static constexpr std::string_view typeName = "FacebookadManagervideo";
    static void describe(engine::ClassBuilder<FacebookadManagervideo>& c);

    /// Shows a rewarded video if one is ready; returns at once; pays nothing.
    void ShowRewardedVideo();
};

}  // namespace game
