/*
 * Small helpers shared by the level code: they read the mode and level from the preferences,
 * format numbers and times, and look up scene objects by index. A bad index gives null and a log
 * line, so callers test the pointer and carry on.
 */
#include "game/level/level_context.h"

#include <algorithm>
#include <cmath>

#include "game/level/level_manager.h"
#include "game/rules/saturation.h"
#include "platform/engine/log.h"

namespace game::level {

GameMode mode(const Preferences& prefs) {
    return prefs.get(keys::Mode);
}

int levelIndex(const Preferences& prefs) {
    return prefs.get(mode(prefs) == TimeMode ? keys::LevelIDTIME : keys::LevelID);
}

int wholeMetres(float metres) {
    return rules::toInt(metres);
}

bool readyToGo(engine::Engine& engine) {
    LevelManager* manager = LevelManager::StaticInstance(engine).get();
    return manager && manager->isReadytoGo;
}

std::string minutesAndSeconds(float minutes, float seconds) {
    // Rounding comes before the split, so 59.6 seconds becomes 60 and prints as 1:00, not 0:60.
    // Negative totals become 0:00.
    const long total = std::max(0L, std::lround(minutes * 60.0f + seconds));
    return std::to_string(total / 60) + ":" + twoDigits(static_cast<int>(total % 60));
}

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

engine::GameObject* childEntry(engine::GameObject* parent, int index, std::string_view parentName) {
    if (!parent) return nullptr;
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one.
    engine::GameObject* child = index >= 0 ? parent->childAt(static_cast<size_t>(index)) : nullptr;
    if (!child) logOutOfRange(parentName, index, parent->transform().childCount());
    return child;
}

void logOutOfRange(std::string_view listName, int index, size_t size) {
    engine::log("Level data: index " + std::to_string(index) + " is outside " + std::string(listName) + " (" +
                std::to_string(size) + " entries); skipped");
}

}  // namespace game::level
