#pragma once

#include <vector>

#include "game/scenes/level_data.h"
#include "game/scenes/level_materials.h"
#include "game/scenes/level_props.h"

namespace game::levels {

/// The per-level objects of a level scene, one entry per level index in every list.
struct LevelObjects {
    /// The level objects with their props (inactive until the level controller picks one).
    std::vector<engine::GameObject*> levels;
    /// The parking goals (the end positions): bay, trigger volume, tag "Manager"; inactive.
    std::vector<engine::GameObject*> goals;
    /// Each goal's own material for its bay lines, which its parking check colours.
    std::vector<engine::MaterialRef> bayLines;
    std::vector<engine::GameObject*> spawns;
    /// The finish markers, children of `finishRoot` in level order; inactive.
    engine::GameObject* finishRoot = nullptr;
    std::vector<engine::GameObject*> finishMarkers;
    /// The intro camera's way-points: the driver's view and the view of the bay.
    std::vector<engine::GameObject*> playerCams;
    std::vector<engine::GameObject*> parkCams;
};

/// Builds every level of the set, its bay and marker where a vehicle with a chassis of `bodySize` parks.
LevelObjects buildLevelObjects(const LevelSet& set, LevelMaterials& materials, const HazardLinks& links,
                               engine::Vec3 bodySize);

/// A goal: a bay patch, a trigger volume the size of the bay, tagged "Manager", and, given a material for
/// them, lines round the bay's edge.
engine::GameObject* buildGoal(const char* name, engine::GameObject* parent, const Pose& pose,
                              engine::Vec2 size, engine::MaterialRef material,
                              engine::MaterialRef lines = nullptr);

/// Object names of the levels: "Level01" … "Level30", "Goal01", "Spawn01", "Finish01", …
std::string levelObjectName(const char* prefix, int levelIndex);

}  // namespace game::levels
