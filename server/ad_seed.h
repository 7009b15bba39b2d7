#pragma once

#include <array>
#include <string_view>

namespace server::ad_seed {

// What a fresh database's ad service holds: every network fills every unit, the two placements of the video
// network, and two pictures and two videos to fill with.
inline constexpr double kFrequencyCapSeconds = 90.0;

struct SeedCreative {
    std::string_view id, format, title, link;
    int seconds;
};
inline constexpr std::array<SeedCreative, 4> kCreatives{{
    {"ad-201", "interstitial", "Drift Kings", "market://details?id=com.parkingdrive3d.driftkings", 0},
    {"ad-202", "interstitial", "Tow Truck Hero", "market://details?id=com.parkingdrive3d.towtruck", 0},
    {"ad-301", "rewarded", "Monster Wheels", "market://details?id=com.parkingdrive3d.monsterwheels", 15},
    {"ad-302", "rewarded", "Airport Shuttle", "market://details?id=com.parkingdrive3d.shuttle", 15},
}};

struct SeedPlacement {
    std::string_view unit, format;
};
inline constexpr std::array<SeedPlacement, 2> kUnityPlacements{
    {{"video", "interstitial"}, {"rewardedVideo", "rewarded"}}};

}  // namespace server::ad_seed
