#pragma once

#include <cstdint>
#include <string>

#include "game/data/pref.h"

namespace game {

/// The values of "Mode".
enum GameMode : int32_t { NormalMode = 1, TimeMode = 2, FreeMode = 3 };

/// The values of "controll"; 0 means never chosen, any other number is kept as it is and changes nothing.
enum ControlScheme : int32_t { SteeringWheelControl = 1, TouchButtonControl = 2, TiltControl = 3 };

/// The values of "Quality": the graphics quality levels the settings page offers.
enum QualityLevel : int32_t { LowQuality = 2, MediumQuality = 3, HighQuality = 5 };

/// "FirstRun" holds this once the first-run block has run.
inline constexpr int32_t kFirstRunDone = 3;
/// "Car" + n holds this when the vehicle is owned.
inline constexpr int32_t kVehicleOwned = 3;

/// Every key the game keeps in the preference store, letter for letter: its type, what a read of the absent
/// key gives and what the first-run block writes. No other code spells a key.
namespace keys {

// Progress and selection
/// 3 once the first-run block has run.
inline const Pref<int> FirstRun{"FirstRun", 0, kFirstRunDone};
/// The game mode; 0 until the player first picks one.
inline const Pref<GameMode> Mode{"Mode"};
/// Unlocked levels of normal mode; levels 0 to LevelNum - 1 are open.
inline const Pref<int> LevelNum{"LevelNum", 0, 1};
/// Unlocked levels of time mode.
inline const Pref<int> LevelNumTM{"LevelNumTM", 0, 1};
/// Index (0-29) of the normal-mode level to play.
inline const Pref<int> LevelID{"LevelID"};
/// Index (0-29) of the time-mode level to play.
inline const Pref<int> LevelIDTIME{"LevelIDTIME"};
/// "Level" + n: stars (0 to 3) of the latest completion of level n.
inline const PrefFamily<int> Level{Pref<int>{"Level"}};
/// "CarMinutes" + n: whole minutes of the best time of level n (absent = no best time).
inline const PrefFamily<float> CarMinutes{Pref<float>{"CarMinutes"}};
/// "CarSeconds" + n: seconds part of the best time of level n.
inline const PrefFamily<float> CarSeconds{Pref<float>{"CarSeconds"}};

// Vehicles and coins
/// The vehicle to drive (0 car, 1 bus, 2 truck on the garage page).
inline const Pref<int> CarID{"CarID"};
/// The bus is owned (stored 1).
inline const Pref<bool> BusBuy{"BusBuy", 1};
/// The truck is owned (stored 1).
inline const Pref<bool> TruckBuy{"TruckBuy", 1};
/// "Car" + n: vehicle n of the vehicle list is owned (stored 3); the first run gives the first car.
inline const PrefFamily<bool> Car{Pref<bool>{"Car", kVehicleOwned, true}};
/// The coin balance shown throughout the menu.
inline const Pref<int> Tcoins{"Tcoins", 0, 200};
/// The separate coin balance of the vehicle list; the first run writes the menu's starting score.
inline const Pref<int> Coins{"Coins", 0, 200};

// Settings
/// Master volume, 0.0 to 1.0.
inline const Pref<float> SoundVol{"SoundVol", 0.0f, 1.0f};
/// The control scheme; 0 is read as the steering wheel by its repairs.
inline const Pref<ControlScheme> controll{"controll", ControlScheme{}, SteeringWheelControl};
/// Graphics quality level.
inline const Pref<QualityLevel> Quality{"Quality", QualityLevel{}, LowQuality};
/// The game music is switched off in a level.
inline const Pref<bool> GMusic{"GMusic"};
/// The vehicle sound is switched off in a level.
inline const Pref<bool> VSound{"VSound"};

// Statistics and level results
/// Whole metres driven over all levels.
inline const Pref<int> TravelledDistance{"TravelledDistance"};
/// Seconds of game time played in levels.
inline const Pref<float> TimeSpend{"TimeSpend"};
/// Whole metres driven in the level just completed.
inline const Pref<int> Distance{"Distance"};
/// Damage cost in coins of the current or last normal-mode level.
inline const Pref<int> Damage{"Damage"};
/// Set to 0 when the energy runs out.
inline const Pref<int> energy{"energy"};
/// 2 when a retry also asked for the Chartboost placement.
inline const Pref<int> ads{"ads"};

// Player profile
/// Display name of the signed-in game-services user.
inline const Pref<std::string> name{"name"};

// Advertising and consent
/// Master ad switch, 1 = ads may be shown.
inline const Pref<int> isads{"isads"};
/// Web-ads switch, 1 = on.
inline const Pref<int> webads{"webads"};
/// Per-network ad switches.
inline const Pref<int> admobads{"admobads"};
inline const Pref<int> ironsourceads{"ironsourceads"};
inline const Pref<int> unityads{"unityads"};
inline const Pref<int> applovinads{"applovinads"};
/// 1 once the one-time upload to the game-data server has started.
inline const Pref<int> FirstTime{"FirstTime"};
/// 1 after the start-up splash was dismissed.
inline const Pref<int> Splashads{"Splashads"};
/// Ad consent, 2 given, 1 refused; absent = never asked.
inline const Pref<int> myconcent{"myconcent"};
/// The rewarded offer last pressed (0 free cash, 1 continue, 2 skip level).
inline const Pref<int> btnindex{"btnindex"};
/// 1 = ads are marked as not allowed.
inline const Pref<int> RemoveAds{"RemoveAds"};
/// 1 = the free-cash request and the Chartboost placement do nothing.
inline const Pref<int> NoAds{"NoAds"};

}  // namespace keys
}  // namespace game
