#include "game/scenes/level_scene.h"

#include "game/ads/ad_objects.h"
#include "game/data/preference_keys.h"
#include "game/data/run_context.h"
#include "game/data/sound_setup.h"
#include "game/level/level_manager.h"
#include "game/scenes/level_music.h"
#include "game/scenes/level_scene_parts.h"
#include "game/scenes/level_scenery.h"
#include "game/scenes/level_vehicles.h"
#include "platform/engine/scene_builder.h"

namespace game {
namespace {

using engine::GameObject;
using namespace levels;

engine::AudioSource* buildMusic() {
    auto* music = GameObject::create("LevelMusic")->addComponent<engine::AudioSource>();
    music->clip = levelMusic();
    music->loop = true;
    music->playOnAwake = true;
    music->volume = 0.35f;
    return music;
}

void buildWorld(LevelScene& s, const LevelSet& set, const SceneLook& look, LevelMaterials& m, int vehicle) {
    HazardLinks links{s.hud.failed.root, s.hud.controls.root};
    s.track1 = buildTrack("Track1", set.track1, m, links);
    s.track2 = buildTrack("Track2", set.track2, m, links);
    s.obstacles = engine::build::empty("Obstacles");
    for (const Prop& prop : set.obstacles) buildProp(s.obstacles, prop, m, links);
    std::vector<BlockSite> blocks = s.track1.blocks;
    blocks.insert(blocks.end(), s.track2.blocks.begin(), s.track2.blocks.end());
    buildScenery(set, look, m, blocks);
    s.levels = buildLevelObjects(set, m, links, vehicleBodySize(vehicle));
    s.stand = buildFreeModeStand(set.freeMode, m);
}

}  // namespace

void buildLevelScene(engine::Engine& engine, int buildIndex) {
    ensureAdObjects(engine);
    addRewardedWrappers();
    const LevelSet& set = levelSet(engine);
    const SceneLook& look = sceneLook(engine, buildIndex);
    LevelMaterials materials = makeLevelMaterials(look);
    LevelScene scene;
    scene.mode = context(engine).prefs().get(keys::Mode);
    // The controller comes first, so that its creation step runs before any other of the scene: the levels,
    // tracks and vehicles it switches off then never wake up.
    scene.manager = GameObject::create("LevelManager")->addComponent<LevelManager>();
    scene.sound = createSoundController();
    scene.music = buildMusic();
    scene.hud = buildLevelHud(scene.mode);
    buildWorld(scene, set, look, materials, context(engine).prefs().get(keys::CarID));
    scene.vehicles = buildVehicles(engine, set.freeMode.stand, scene.hud.controls);
    scene.cameras = buildLevelCameras(look);
    wireLevelParts(scene, set);
    wireLevelManager(scene);
    wireButtons(scene);
}

void registerLevelScenes(engine::Engine& engine) {
    for (int index = kFirstLevelScene; index <= kLastLevelScene; ++index)
        engine.registerScene(index, "Level " + std::to_string(index),
                             [&engine, index] { buildLevelScene(engine, index); });
}

}  // namespace game
