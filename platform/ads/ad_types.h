#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/texture.h"

namespace ads {

/// What kind of full-screen ad a unit serves. `ServerChosen`: the ad service knows the placement's kind.
enum class AdFormat { Interstitial, Rewarded, ServerChosen };

/// One ad as the ad service filled it, with its picture downloaded.
struct LoadedAd {
    std::int64_t adId = 0;
    std::string network, unit, creativeId, title, link;
    AdFormat format = AdFormat::Interstitial;
    /// A video's length in seconds; 0 for a picture ad.
    float seconds = 0;
    std::shared_ptr<const engine::Sprite> picture;
};

/// How a shown ad ended.
struct ShowEnd {
    /// A video that played to its end (always false for a picture ad).
    bool completed = false;
    /// The object the ad was tied to went away while it showed: the player still finishes it, but its owner
    /// is not there to hear the close.
    bool ownerGone = false;
};

}  // namespace ads
