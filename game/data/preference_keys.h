#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// Every key the game keeps in the preference store, letter for letter, with its value type.
namespace keys {

// Progress and selection
/// int: 3 once the first-run block has run.
inline constexpr std::string_view FirstRun = "FirstRun";
/// int: the game mode (GameMode); 0 until the player first picks one.
inline constexpr std::string_view Mode = "Mode";
/// int: unlocked levels of normal mode; levels 0 to LevelNum - 1 are open.
inline constexpr std::string_view LevelNum = "LevelNum";
/// int: unlocked levels of time mode.
inline constexpr std::string_view LevelNumTM = "LevelNumTM";
/// int: index (0-29) of the normal-mode level to play.
inline constexpr std::string_view LevelID = "LevelID";
/// int: index (0-29) of the time-mode level to play.
inline constexpr std::string_view LevelIDTIME = "LevelIDTIME";

// Vehicles and coins
/// int: the vehicle to drive (0 car, 1 bus, 2 truck on the garage page).
inline constexpr std::string_view CarID = "CarID";
/// int: 1 when the bus is owned.
inline constexpr std::string_view BusBuy = "BusBuy";
/// int: 1 when the truck is owned.
inline constexpr std::string_view TruckBuy = "TruckBuy";
/// int: the coin balance shown throughout the menu.
inline constexpr std::string_view Tcoins = "Tcoins";
/// int: the separate coin balance of the vehicle list.
inline constexpr std::string_view Coins = "Coins";

// Settings
/// float: master volume, 0.0 to 1.0.
inline constexpr std::string_view SoundVol = "SoundVol";
/// int: the control scheme (ControlScheme); 0 is read as 1.
inline constexpr std::string_view controll = "controll";
/// int: graphics quality level, 2, 3 or 5.
inline constexpr std::string_view Quality = "Quality";
/// int: 1 when the game music is switched off in a level.
inline constexpr std::string_view GMusic = "GMusic";
/// int: 1 when the vehicle sound is switched off in a level.
inline constexpr std::string_view VSound = "VSound";

// Statistics and level results
/// int: whole metres driven over all levels.
inline constexpr std::string_view TravelledDistance = "TravelledDistance";
/// float: seconds of game time played in levels.
inline constexpr std::string_view TimeSpend = "TimeSpend";
/// int: whole metres driven in the level just completed.
inline constexpr std::string_view Distance = "Distance";
/// int: damage cost in coins of the current or last normal-mode level.
inline constexpr std::string_view Damage = "Damage";
/// int: set to 0 when the energy runs out.
inline constexpr std::string_view energy = "energy";
/// int: 2 when a retry also asked for the Chartboost placement.
inline constexpr std::string_view ads = "ads";

// Player profile
/// string: display name of the signed-in game-services user.
inline constexpr std::string_view name = "name";

// Advertising and consent
/// int: master ad switch, 1 = ads may be shown.
inline constexpr std::string_view isads = "isads";
/// int: web-ads switch, 1 = on.
inline constexpr std::string_view webads = "webads";
/// int: per-network ad switch.
inline constexpr std::string_view admobads = "admobads";
/// int: per-network ad switch.
inline constexpr std::string_view ironsourceads = "ironsourceads";
/// int: per-network ad switch.
inline constexpr std::string_view unityads = "unityads";
/// int: per-network ad switch.
inline constexpr std::string_view applovinads = "applovinads";
/// int: 1 once the one-time upload to the game-data server has started.
inline constexpr std::string_view FirstTime = "FirstTime";
/// int: 1 after the start-up splash was dismissed.
inline constexpr std::string_view Splashads = "Splashads";
/// int: ad consent, 2 given, 1 refused; absent = never asked.
inline constexpr std::string_view myconcent = "myconcent";
/// int: the rewarded offer last pressed (0 free cash, 1 continue, 2 skip level).
inline constexpr std::string_view btnindex = "btnindex";
/// int: 1 = ads are marked as not allowed.
inline constexpr std::string_view RemoveAds = "RemoveAds";
/// int: 1 = the free-cash request and the Chartboost placement do nothing.
inline constexpr std::string_view NoAds = "NoAds";

/// "Car" + n: 3 when vehicle n of the vehicle list is owned.
std::string Car(int n);
/// "Level" + n: stars (0 to 3) of the latest completion of level n.
std::string Level(int n);
/// "CarMinutes" + n: whole minutes of the best time of level n (a float; absent = no best time).
std::string CarMinutes(int n);
/// "CarSeconds" + n: seconds part of the best time of level n (a float).
std::string CarSeconds(int n);

}  // namespace keys

/// The values of "Mode".
enum GameMode { NormalMode = 1, TimeMode = 2, FreeMode = 3 };

/// The values of "controll".
enum ControlScheme { SteeringWheelControl = 1, TouchButtonControl = 2, TiltControl = 3 };

/// "FirstRun" holds this once the first-run block has run.
inline constexpr int32_t kFirstRunDone = 3;
/// "Car" + n holds this when the vehicle is owned.
inline constexpr int32_t kVehicleOwned = 3;

}  // namespace game
