/*
 * Creates one camera object that carries both vehicle cameras, plus two empty way-point objects,
 * and returns references to them. Both vehicle cameras start disabled, so neither moves the camera
 * away from the intro pose set here.
 */
#include "game/scenes/level_cameras.h"

#include "platform/engine/scene_builder.h"

namespace game::levels {

LevelCameras buildLevelCameras(const SceneLook& look) {
    LevelCameras cams;
    engine::GameObject* main = engine::build::empty("Main Camera", nullptr, {0, 60, -160});
    main->transform().setEulerAngles({kIntroPitch, 0, 0});
    auto* camera = main->addComponent<engine::Camera>();
    camera->fieldOfView = kIntroFieldOfView;
    camera->farClip = 1500;
    camera->background = look.sky;
    cams.camera = camera;
    auto* chase = main->addComponent<vehicle::ChaseCamera>();
    chase->setEnabled(false);
    cams.chase = chase;
    auto* orbit = main->addComponent<vehicle::OrbitCamera>();
    orbit->setEnabled(false);
    cams.orbit = orbit;
    // The way-points get no position here; whoever runs the intro has to place them.
    cams.target = engine::build::empty("CamTarget");
    cams.targetView = engine::build::empty("CamTargetView");
    return cams;
}

}  // namespace game::levels
