/*
 * Turns a button's level index into a scene through sceneForLevel and loads it directly.
 */
#include "game/menu/load_lev.h"

#include "game/menu/level_scene_table.h"

namespace game {

void LoadLev::describe(engine::ClassBuilder<LoadLev>& c) {
    c.op("LoadLevel", &LoadLev::LoadLevel);
}
PARKING_REGISTER_CLASS(LoadLev);

void LoadLev::LoadLevel(int index) {
    engine().loadScene(sceneForLevel(index));
}

}  // namespace game
