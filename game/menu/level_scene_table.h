#pragma once

namespace game {

/// Level buttons per level page.
inline constexpr int kLevelsPerPage = 30;

/// Build index of the level scene that holds a level: 1 for levels 0-9, 3 for 10-19, 5 from 20 on.
int sceneForLevel(int levelIndex);

}  // namespace game
