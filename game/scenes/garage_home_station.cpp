/*
 * Resets the garage camera to station 0 on disable, unless the camera is gone or inactive.
 */
#include "game/scenes/garage_home_station.h"

namespace game {

void GarageHomeStation::onDisable() {
    GarageCamera* garageCamera = camera.get();
    if (!garageCamera || !garageCamera->gameObject().activeInHierarchy()) return;
    garageCamera->targetPosition = 0;
    garageCamera->GoTarget(0);
}

}  // namespace game
