/*
 * Hands the objects of a built level scene to its LevelManager by filling the manager's fields
 * from the scene, its HUD and its level lists. It creates no objects itself, so those parts must
 * be in the LevelScene before the call.
 */
#include "game/level/level_manager.h"
#include "game/scenes/level_scene_parts.h"
#include "platform/engine/sprites.h"

namespace game::levels {
namespace {

// Converts a list of raw pointers to engine references, keeping length and order, so an index
// means the same entry in both lists.
template <class T>
std::vector<engine::Ref<T>> refs(const std::vector<T*>& objects) {
    return {objects.begin(), objects.end()};
}

}  // namespace

void wireLevelManager(const LevelScene& s) {
    // The manager is dereferenced unchecked, so it must be set by now.
    LevelManager& m = *s.manager;
    const LevelHud& h = s.hud;
    m.PlayerPos = refs(s.levels.spawns);
    m.EndPos = refs(s.levels.goals);
    m.AllLevels = refs(s.levels.levels);
    m.AllCars = refs(s.vehicles);
    m.levcomptObj = h.complete.root;
    m.pauseMenuObj = h.pause.root;
    m.levFailedObj = h.failed.root;
    m.soundMenuObj = h.settings.root;
    m.pauseAnim = h.pause.anim;
    m.soundAnim = h.settings.anim;
    m.LevelNoText = h.display.stage;
    m.track1 = s.track1.root;
    m.track2 = s.track2.root;
    m.obstacles = s.obstacles;
    m.Controller = h.controls.root;
    m.DistanceTxt = h.display.distance;
    m.GearTxt = h.display.gear;
    m.SpeedTxt = h.display.speed;
    m.SeatBeltAnim = h.display.seatBeltAnim;
    m.seatBeltImg = h.display.seatBeltImage;
    m.startEngineAnim = h.display.engineStartAnim;
    m.startEnBtnImg = h.display.engineStartImage;
    // A sprite name, not a scene object: the one value here that does not come from `s`.
    m.startEnBtnSprite = engine::SpriteName::EngineRunning;
    m.FreemodeStand = s.stand.root;
    m.loadingObj = h.loading;
    m.healthObj = h.display.health;
    m.help1 = h.display.help1;
    m.help2 = h.display.help2;
    m.finishedObj = s.levels.finishRoot;
    m.energytext = h.display.energyCaption;
    m.levelMusic = s.music;
}

}  // namespace game::levels
