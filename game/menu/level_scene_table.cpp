/*
 * Picks the level scene by thresholds, so negative indices also give 1.
 */
#include "game/menu/level_scene_table.h"

namespace game {

int sceneForLevel(int levelIndex) {
    if (levelIndex < 10) return 1;
    if (levelIndex < 20) return 3;
    return 5;
}

}  // namespace game
