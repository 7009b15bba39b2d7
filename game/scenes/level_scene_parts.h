#pragma once

#include <vector>

#include "game/data/sound_controller.h"
#include "game/scenes/level_cameras.h"
#include "game/scenes/level_content.h"
#include "game/scenes/level_free_mode.h"
#include "game/scenes/level_hud.h"
#include "game/scenes/level_track.h"

namespace game {
class LevelManager;
class ChangeCamView;
}  // namespace game

namespace game::levels {

/// The parts of a level scene as they are built, for the wiring step.
struct LevelScene {
    int mode = 0;
    LevelManager* manager = nullptr;
    SoundController* sound = nullptr;
    engine::AudioSource* music = nullptr;
    LevelHud hud;
    BuiltTrack track1, track2;
    engine::GameObject* obstacles = nullptr;
    LevelObjects levels;
    FreeModeStand stand;
    std::vector<engine::GameObject*> vehicles;
    LevelCameras cameras;
    /// Made by the wiring of the parts; the view button calls it.
    ChangeCamView* viewSwitch = nullptr;
};

/// Wires the level controller to every part it drives.
void wireLevelManager(const LevelScene& scene);
/// Wires every button of the screens to its operation, and the keyboard shortcuts.
void wireButtons(const LevelScene& scene);
/// Puts the parking goals, energy bars, intro camera, view switch and markers on their objects.
void wireLevelParts(LevelScene& scene, const LevelSet& set);

}  // namespace game::levels
