#include "game/scenes/chase_camera_fit.h"

#include <algorithm>

#include "game/level/level_manager.h"

namespace game {

void ChaseCameraFit::describe(engine::ClassBuilder<ChaseCameraFit>& c) {
    c.field("chase", &ChaseCameraFit::chase);
}

PARKING_REGISTER_CLASS(ChaseCameraFit);

void ChaseCameraFit::start() {
    LevelManager* manager = LevelManager::StaticInstance(engine()).get();
    vehicle::ChaseCamera* camera = chase.get();
    if (!manager || !camera || !manager->PlayerSrObj) return;
    // The package's distance and height suit a car of about 4 m; longer and taller vehicles push them out.
    const engine::Vec3 size = manager->PlayerSrObj->tuning.bodySize;
    camera->distance = std::max(camera->distance, 1.8f + size.z);
    camera->height = std::max(camera->height, 0.4f + size.y);
}

}  // namespace game
