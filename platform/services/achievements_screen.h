#pragma once

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace services {

/// One line of the achievements screen.
struct AchievementLine {
    std::string name;
    bool unlocked = false;
};

/// Builds the achievements overlay on its own canvas: a title, one line per achievement ("<name>  unlocked"
/// or
/// "<name>  locked") and a close button that removes the overlay. Returns the canvas object.
engine::GameObject* buildAchievementsScreen(engine::Engine& engine,
                                            const std::vector<AchievementLine>& lines);

/// Object names scripts and tests use.
inline constexpr std::string_view kScreenName = "AchievementsScreen";
inline constexpr std::string_view kCloseButtonName = "AchievementsClose";

}  // namespace services
