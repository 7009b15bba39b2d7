#pragma once

#include <filesystem>
#include <vector>

#include "game/scenes/level_data.h"
#include "platform/engine/engine.h"

namespace game::levels {

/// The level files of one run as last read, and the data folder the program chose: kept by the engine, so a
/// fresh engine reads afresh.
struct LevelFiles : engine::System {
    /// The folder setAssetDir fixed; empty when the program chose none.
    std::filesystem::path chosenDir;
    /// The folder and the files' times the data below was read at.
    std::filesystem::path readDir;
    std::vector<std::filesystem::file_time_type> stamps;
    bool loaded = false;
    LevelSet set;
    std::vector<SceneLook> looks;
};

/// The level files of `engine`'s run.
inline LevelFiles& levelFiles(engine::Engine& engine) {
    return engine.service<LevelFiles>();
}

}  // namespace game::levels
