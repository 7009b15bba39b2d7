/*
 * Moves the player's view between the chase camera and the orbit camera. At the start both
 * behaviours are looked up and the orbit one is turned off; each press then enables the other
 * behaviour and copies the old pose to it, so the picture does not jump. The same switchCamera
 * helper also ends the level's opening flight.
 */
#include "game/level/change_cam_view.h"

#include "game/level/level_manager.h"

namespace game {

void ChangeCamView::describe(engine::ClassBuilder<ChangeCamView>& c) {
    c.field("playerCameraObj", &ChangeCamView::playerCameraObj)
        .field("PlayerOrbitCam", &ChangeCamView::PlayerOrbitCam)
        .op("CameraViewChange", &ChangeCamView::CameraViewChange);
}
PARKING_REGISTER_CLASS(ChangeCamView);

void switchCamera(engine::Component* from, engine::Component* to) {
    if (from) from->setEnabled(false);
    if (to) to->setEnabled(true);
    // Behaviours on one object share its camera, so switching that camera off would blank the
    // view. With either side missing, the cameras also stay as they are.
    if (!from || !to || &from->gameObject() == &to->gameObject()) return;
    if (auto* camera = from->getComponent<engine::Camera>()) camera->setEnabled(false);
    if (auto* camera = to->getComponent<engine::Camera>()) camera->setEnabled(true);
}

void ChangeCamView::start() {
    engine::Engine& engine = this->engine();
    PlayerOrbitCam = engine.findObjectOfType<vehicle::OrbitCamera>(true);
    playerCameraObj = engine.findObjectOfType<vehicle::ChaseCamera>(true);
    vehicle::OrbitCamera* orbit = PlayerOrbitCam.get();
    if (!orbit) return;
    orbit->setEnabled(false);
    vehicle::ChaseCamera* chase = playerCameraObj.get();
    // The orbit camera's own picture is turned off only when the chase camera sits on another
    // object.
    if (chase && &chase->gameObject() != &orbit->gameObject())
        if (auto* camera = orbit->getComponent<engine::Camera>()) camera->setEnabled(false);
}

void ChangeCamView::CameraViewChange() {
    const LevelManager* manager = LevelManager::StaticInstance(engine()).get();
    // These flags mirror the open panels and are refreshed by LevelManager::syncPanelFlags.
    if (!manager || manager->isPauseMenu || manager->isLevelComplete || manager->isLevelFailed) return;
    vehicle::ChaseCamera* chase = playerCameraObj.get();
    vehicle::OrbitCamera* orbit = PlayerOrbitCam.get();
    if (!chase || !orbit) return;
    engine::Transform& chaseView = chase->transform();
    engine::Transform& orbitView = orbit->transform();
    if (chase->enabled()) {
        switchCamera(chase, orbit);
        orbitView.setPosition(chaseView.position());
        orbitView.setRotation(chaseView.rotation());
    } else {
        switchCamera(orbit, chase);
        chaseView.setPosition(orbitView.position());
        chaseView.setRotation(orbitView.rotation());
    }
}

}  // namespace game
