#pragma once

#include <string_view>

#include "platform/engine/class_registry.h"
#include "platform/engine/component.h"

namespace game {

/// A pair of operations for buttons: the head of the interstitial chain and the head of the rewarded chain.
class AdsCaller : public engine::Component {
public:
    static constexpr std::string_view typeName = "AdsCaller";
    static void describe(engine::ClassBuilder<AdsCaller>& c);

    void IntAdsShow();
    void VdoAdsShow();
};

}  // namespace game
