#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"

namespace game::level {

/// Values of "Mode".
inline constexpr int kNormalMode = 1;
inline constexpr int kTimeMode = 2;
inline constexpr int kFreeMode = 3;
/// Levels per mode.
inline constexpr int kLevelCount = 30;

/// "Mode" as stored.
int mode();
/// The level index of the current mode: "LevelIDTIME" in time mode, "LevelID" otherwise.
int levelIndex();
/// Whole metres of a distance, truncated toward zero.
int wholeMetres(float metres);

/// The element at `index` of a scene list, or null with a log line naming the list when it is out of range.
template <class T>
T* entry(const std::vector<engine::Ref<T>>& list, int index, std::string_view listName);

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
