/*
 * Adds the gameplay components to a built level scene and points them at the HUD, the cameras and
 * the level objects. The goals, vehicles, finish markers, HUD and cameras must already be in the
 * LevelScene, since their pointers are read here. Apart from adding components, it creates the
 * view switch and stores it back in the scene.
 */
#include "game/level/camera_lerp_sr.h"
#include "game/level/change_cam_view.h"
#include "game/level/energy_bar_sr.h"
#include "game/level/level_manager.h"
#include "game/level/parking_destination.h"
#include "game/level/parking_success.h"
#include "game/level/rotate.h"
#include "game/scenes/chase_camera_fit.h"
#include "game/scenes/collision_limit_label.h"
#include "game/scenes/level_scene_parts.h"

namespace game::levels {
namespace {

using engine::GameObject;

/// A parking goal wired to the screens; `limit` seconds are its time-mode clock.
void addGoal(GameObject* goal, const LevelScene& s, int limit, engine::MaterialRef bayLines) {
    // Every goal gets the same HUD objects; only the clock and the bay lines differ from one goal
    // to the next.
    const LevelHud& h = s.hud;
    auto* p = goal->addComponent<ParkingDestination>();
    p->bayLines = std::move(bayLines);
    p->Controller = h.controls.root;
    p->CollistionCountText = h.display.collisions;
    p->FailedMenu = h.failed.root;
    p->LevComptMenu = h.complete.root;
    // Whole-number division splits the limit before the conversion to float: 150 seconds become 2
    // minutes and 30 seconds.
    p->minutes = static_cast<float>(limit / 60);
    p->seconds = static_cast<float>(limit % 60);
    p->levcp = h.complete.bonusLines;
    p->stars = h.complete.stars;
    p->distTravelTxt = h.complete.distanceValue;
    p->damageTxt = h.complete.damageValue;
    p->rewardsTxt = h.complete.rewardValue;
    p->totalBonusTxt = h.complete.totalValue;
    p->coinsEarnedTxt = h.complete.coinsValue;
    p->TravellTimeMsg = h.complete.travelTimeCaption;
    p->TimeBonusMsg = h.complete.timeBonusCaption;
    p->distancetextMsg = h.complete.distanceCaption;
    p->damagetextMsg = h.complete.damageCaption;
    p->finishedObj = s.levels.finishRoot;
    p->slowDownFillImg = h.display.fuelFill;
    p->_text = h.display.clock;
}

// The intro and the chase camera fit go on the camera object itself, so the camera, its target and
// the chase component must be set first. It takes the scene non-const because it fills in
// `viewSwitch`.
void addIntro(LevelScene& s) {
    GameObject& camera = s.cameras.camera->gameObject();
    auto* intro = camera.addComponent<CameraLerpSR>();
    intro->playerCamPos = {s.levels.playerCams.begin(), s.levels.playerCams.end()};
    intro->ParkCamPos = {s.levels.parkCams.begin(), s.levels.parkCams.end()};
    intro->target = s.cameras.target;
    intro->targetView = s.cameras.targetView;
    intro->cameraSR = s.cameras.chase;
    // The component's reference to a CameraLerpSR is set to itself.
    intro->lerpSR = intro;
    camera.addComponent<ChaseCameraFit>()->chase = s.cameras.chase;
    s.viewSwitch = GameObject::create("CameraView")->addComponent<ChangeCamView>();
}

}  // namespace

void wireLevelParts(LevelScene& s, const LevelSet& set) {
    // Goals, level data and bay lines run in parallel: entry i of each belongs to the same level.
    // The loop counts goals, so the other two lists must be at least as long.
    for (size_t i = 0; i < s.levels.goals.size(); ++i)
        addGoal(s.levels.goals[i], s, set.levels[i].timeLimit, s.levels.bayLines[i]);
    // The free-mode gateway is a goal as well, with a zero clock and no bay lines of its own.
    addGoal(s.stand.gateway, s, 0, nullptr);
    s.hud.display.collisions->gameObject().addComponent<CollisionLimitLabel>();
    for (GameObject* vehicle : s.vehicles)
        vehicle->addComponent<EnergyBarSR>()->progressBarImg = s.hud.display.energyFill;
    for (GameObject* marker : s.levels.finishMarkers) marker->addComponent<Rotate>();
    addIntro(s);
    s.manager->gameObject().addComponent<ParkingSuccess>();
}

}  // namespace game::levels
