#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/preference_keys.h"
#include "game/rules/level_rules.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace game::level {

/// Colours of the energy bar and the time gauge.
inline constexpr engine::Color kBarGreen{0, 1, 0, 1};
inline constexpr engine::Color kBarYellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr engine::Color kBarRed{1, 0, 0, 1};
/// Tag of the scenery a vehicle drives on rather than into (ground, kerbs): touching it is no knock.
inline constexpr const char* kGroundTag = "Ground";
/// Levels per mode.
inline constexpr int kLevelCount = rules::kLevelCount;

/// "Mode" as stored.
GameMode mode(const Preferences& prefs);
/// The level index of the current mode: "LevelIDTIME" in time mode, "LevelID" otherwise.
int levelIndex(const Preferences& prefs);
/// Whole metres of a distance, truncated toward zero.
int wholeMetres(float metres);
/// The level controller's engine-start flag; false without a level controller.
bool readyToGo(engine::Engine& engine);
/// A number with a "0" in front when it is below 10 ("07", "12").
std::string twoDigits(int value);
/// A time of the result panel as m:ss, rounded to the second ("0:05", "1:30").
std::string minutesAndSeconds(float minutes, float seconds);

/// The element at `index` of a scene list, or null with a log line naming the list when it is out of range.
template <class T>
T* entry(const std::vector<engine::Ref<T>>& list, int index, std::string_view listName);

/// Child `index` of a scene object (a finish marker), or null with a log line when there is none.
engine::GameObject* childEntry(engine::GameObject* parent, int index, std::string_view parentName);

/// Logs that a stored index does not fit a scene list.
void logOutOfRange(std::string_view listName, int index, size_t size);

template <class T>
T* entry(const std::vector<engine::Ref<T>>& list, int index, std::string_view listName) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        logOutOfRange(listName, index, list.size());
        return nullptr;
    }
    return list[static_cast<size_t>(index)].get();
}

}  // namespace game::level
