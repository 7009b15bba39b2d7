#pragma once

#include <vector>

#include "game/scenes/level_data.h"
#include "game/scenes/level_materials.h"
#include "game/scenes/level_props.h"
#include "platform/engine/game_object.h"

namespace game::levels {

/// A raised block of a track, where scenery may stand (children are placed in its local space).
struct BlockSite {
    engine::GameObject* object = nullptr;
    Area area;
};

/// A built track: its root and its blocks.
struct BuiltTrack {
    engine::GameObject* root = nullptr;
    std::vector<BlockSite> blocks;
};

/// Height of the kerbed blocks between the roads: low enough for a vehicle to ride up.
inline constexpr float kBlockHeight = 0.15f;

/// Builds a road layout: roads, lots, painted bays, kerbed blocks and its props.
BuiltTrack buildTrack(const char* name, const TrackData& track, LevelMaterials& materials,
                      const HazardLinks& links);

/// A flat rectangle on the ground at a small height, turned like the area.
engine::GameObject* groundPatch(const char* name, engine::GameObject* parent, const Area& area, float height,
                                engine::MaterialRef material);

}  // namespace game::levels
