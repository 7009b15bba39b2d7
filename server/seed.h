#pragma once

#include <array>
#include <string_view>

namespace server::seed {

// What a fresh database holds: this game's entry on the game-data service and its promotion campaign.
inline constexpr std::string_view kGameToken = "6501";
inline constexpr std::string_view kGameName = "Parking Lot 3D";
inline constexpr std::string_view kPromotionGameId = "parking3d";

struct SeedCreative {
    std::string_view id, title, link;
};
inline constexpr std::array<SeedCreative, 5> kCreatives{{
    {"pl-101", "City Bus Driver", "market://details?id=com.parkingdrive3d.citybus"},
    {"pl-102", "Truck Yard", "market://details?id=com.parkingdrive3d.truckyard"},
    {"pl-103", "Harbour Parking", "market://details?id=com.parkingdrive3d.harbour"},
    {"pl-104", "Taxi Rush", "market://details?id=com.parkingdrive3d.taxirush"},
    {"pl-105", "Desert Rally", "market://details?id=com.parkingdrive3d.desertrally"},
}};

}  // namespace server::seed
