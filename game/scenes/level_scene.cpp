#include "game/scenes/level_scene.h"

#include "game/data/sound_controller.h"
#include "game/data/sound_setup.h"
#include "game/scenes/level_cameras.h"
#include "game/scenes/level_content.h"
#include "game/scenes/level_control_view.h"
#include "game/scenes/level_free_mode.h"
#include "game/scenes/level_hud.h"
#include "game/scenes/level_key_bindings.h"
#include "game/scenes/level_music.h"
#include "game/scenes/level_scenery.h"
#include "game/scenes/level_track.h"
#include "game/scenes/level_vehicles.h"
#include "platform/engine/scene_builder.h"
#include "platform/store/preference_store.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Key;
using engine::Ref;
using namespace levels;

/// Everything the wiring step needs to reach.
struct LevelScene {
    GameObject* manager = nullptr;
    SoundController* sound = nullptr;
    engine::AudioSource* music = nullptr;
    LevelHud hud;
    BuiltTrack track1, track2;
    GameObject* obstacles = nullptr;
    LevelObjects levels;
    FreeModeStand stand;
    std::vector<GameObject*> vehicles;
    LevelCameras cameras;
};

engine::AudioSource* buildMusic() {
    auto* music = GameObject::create("LevelMusic")->addComponent<engine::AudioSource>();
    music->clip = levelMusic();
    music->loop = true;
    music->playOnAwake = true;
    music->volume = 0.35f;
    return music;
}

void buildWorld(LevelScene& s, const LevelSet& set, const SceneLook& look, LevelMaterials& m) {
    HazardLinks links{s.hud.failed.root, s.hud.controls.root};
    s.track1 = buildTrack("Track1", set.track1, m, links);
    s.track2 = buildTrack("Track2", set.track2, m, links);
    s.obstacles = engine::build::empty("Obstacles");
    for (const Prop& prop : set.obstacles) buildProp(s.obstacles, prop, m, links);
    std::vector<BlockSite> blocks = s.track1.blocks;
    blocks.insert(blocks.end(), s.track2.blocks.begin(), s.track2.blocks.end());
    buildScenery(set, look, m, blocks);
    s.levels = buildLevelObjects(set, m, links);
    s.stand = buildFreeModeStand(set.freeMode, m);
}

void bindKeys(const LevelScene& s) {
    const LevelHud& h = s.hud;
    std::vector<Ref<GameObject>> panels = {h.pause.root, h.settings.root, h.complete.root, h.failed.root,
                                           h.loading};
    std::vector<Ref<GameObject>> results = {h.settings.root, h.complete.root, h.failed.root, h.loading};
    auto object = [](const auto& widget) { return Ref<GameObject>(&widget->gameObject()); };
    auto* keys =
        s.hud.controls.root->getComponent<ControlSchemeView>()->gameObject().addComponent<LevelKeyBindings>();
    keys->bindings = {
        {Key::E, {object(h.display.engineStart)}, panels},
        {Key::B, {object(h.display.seatBelt)}, panels},
        {Key::C, {object(h.display.view)}, panels},
        {Key::R, {object(h.controls.reverseImage)}, panels},
        {Key::H, {object(h.controls.horn)}, panels},
        {Key::P, {object(h.pause.resume), object(h.display.pause)}, results},
    };
}

void wireScene(LevelScene& s) {
    auto* view = s.hud.controls.root->addComponent<ControlSchemeView>();
    view->wheel = &s.hud.controls.wheel->gameObject();
    view->arrows = s.hud.controls.arrows;
    bindKeys(s);
    Ref<SoundController> sound = s.sound;
    s.hud.controls.horn->addListener([sound] {
        if (sound) sound->PlayHornSound();
    });
}

}  // namespace

void buildLevelScene(int buildIndex) {
    const LevelSet& set = levelSet();
    const SceneLook& look = sceneLook(buildIndex);
    int mode = store::prefs().getInt("Mode");
    LevelMaterials materials = makeLevelMaterials(look);
    LevelScene scene;
    // The controller comes first, so that its creation step runs before any other of the scene.
    scene.manager = GameObject::create("LevelManager");
    scene.sound = createSoundController();
    scene.music = buildMusic();
    scene.hud = buildLevelHud(mode);
    buildWorld(scene, set, look, materials);
    scene.vehicles = buildVehicles(set.freeMode.stand, scene.hud.controls);
    scene.cameras = buildLevelCameras(look);
    wireScene(scene);
}

void registerLevelScenes(engine::Engine& engine) {
    for (int index = kFirstLevelScene; index <= kLastLevelScene; ++index)
        engine.registerScene(index, "Level " + std::to_string(index), [index] { buildLevelScene(index); });
}

}  // namespace game
