#pragma once

#include "game/scenes/level_data.h"
#include "game/scenes/level_materials.h"
#include "platform/engine/game_object.h"

namespace game::levels {

/// What the hazards among the props need of the scene: the level-failed panel and the driving controls.
struct HazardLinks {
    engine::Ref<engine::GameObject> failedPanel;
    engine::Ref<engine::GameObject> controls;
};

/// Builds one prop under `parent` with its look, its collider and, for hazards, its component.
engine::GameObject* buildProp(engine::GameObject* parent, const Prop& prop, LevelMaterials& materials,
                              const HazardLinks& links);

/// A parked car (one of the car bodies, as the levels' vehicles look) of a colour, stretched to the size's
/// length, on the ground at its root; no collider.
engine::GameObject* buildCarShape(engine::GameObject* parent, const char* name, engine::Vec3 size,
                                  engine::MaterialRef paint);

}  // namespace game::levels
