/*
 * Serves level data and scene looks from a cache kept per engine. levelSet and sceneLook both go
 * through current, which rereads the files when the folder or a file's time stamp has changed.
 * Levels that are missing or damaged are replaced by a simple drivable one, so the set always has
 * kLevelCount entries.
 */
#include "game/scenes/level_data.h"

#include <algorithm>
#include <filesystem>

#include "game/scenes/asset_dir.h"
#include "game/scenes/level_files.h"
#include "game/scenes/level_json.h"
#include "platform/engine/log.h"

namespace game::levels {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLevelFile = "levels/levels.json";
constexpr const char* kTrackFile = "levels/tracks.json";
constexpr const char* kSceneryFile = "levels/scenery.json";

/// A straight drive into a wide bay on the open ground between the two tracks.
LevelData standInLevel() {
    const float x = 0.0f;
    LevelData level;
    level.name = "stand-in";
    level.spawn = {{x, 0, -20}, {0, 0, 0}};
    level.goal = {{x, 0, 20}, {0, 0, 0}};
    level.goalSize = {5, 7};
    level.finishMarker = level.goal.position + engine::Vec3(0, kFinishMarkerHeight, 0);
    level.playerCam = {{x, 3.2f, -27.5f}, {14, 0, 0}};
    level.parkCam = {{x, 30, -5}, {50, 0, 0}};
    level.autopilot.route = {{x, 0, 0}};
    return level;
}

std::vector<fs::file_time_type> stampsOf(const fs::path& dir) {
    std::vector<fs::file_time_type> stamps;
    for (const char* name : {kLevelFile, kTrackFile, kSceneryFile}) {
        std::error_code error;
        auto time = fs::last_write_time(dir / name, error);
        // A file whose time cannot be read gets the minimum time, so its later appearance changes
        // the stamps and causes a reload.
        stamps.push_back(error ? fs::file_time_type::min() : time);
    }
    return stamps;
}

void loadLevels(const fs::path& dir, LevelSet& set) {
    std::vector<int> damaged;
    if (!readLevelFile(dir / kLevelFile, set.levels, damaged)) set.levels.clear();
    if (set.levels.size() != kLevelCount)
        engine::log("Level data: " + (dir / kLevelFile).string() + " holds " +
                    std::to_string(set.levels.size()) + " levels, the scenes need " +
                    std::to_string(kLevelCount) + "; the others are stand-ins");
    size_t readable = set.levels.size();
    set.levels.resize(kLevelCount);
    for (int i = 0; i < kLevelCount; ++i) {
        bool broken = std::find(damaged.begin(), damaged.end(), i) != damaged.end();
        if (broken || static_cast<size_t>(i) >= readable) set.levels[i] = standInLevel();
    }
}

void load(LevelFiles& files, const fs::path& dir) {
    files.readDir = dir;
    // The stamps are taken before the files are read, so a file changed during the load no longer
    // matches at the next call and is read again.
    files.stamps = stampsOf(dir);
    files.set = LevelSet{};
    files.looks.clear();
    loadLevels(dir, files.set);
    readTrackFile(dir / kTrackFile, files.set);
    if (readSceneryFile(dir / kSceneryFile, files.looks) && files.looks.size() != kLastLevelScene)
        engine::log("Level data: " + (dir / kSceneryFile).string() + " holds " +
                    std::to_string(files.looks.size()) + " scene looks, the scenes need " +
                    std::to_string(kLastLevelScene));
    files.loaded = true;
}

const LevelFiles& current(engine::Engine& engine) {
    LevelFiles& files = levelFiles(engine);
    fs::path dir = assetDir(engine);
    if (!files.loaded || files.readDir != dir || files.stamps != stampsOf(dir)) load(files, dir);
    return files;
}

}  // namespace

// The reference points into the cache, and a later call that reloads replaces what it refers to,
// so do not hold it across calls.
const LevelSet& levelSet(engine::Engine& engine) {
    return current(engine).set;
}

const SceneLook& sceneLook(engine::Engine& engine, int buildIndex) {
    // It is static because the function returns a reference to it.
    static const SceneLook plain = [] {
        SceneLook look;
        look.name = "plain";
        return look;
    }();
    const LevelFiles& cache = current(engine);
    size_t slot = static_cast<size_t>(buildIndex - kFirstLevelScene);
    // An index below the first level scene wraps to a huge slot when cast, so it is tested on its
    // own before the upper bound.
    if (buildIndex < kFirstLevelScene || slot >= cache.looks.size()) return plain;
    return cache.looks[slot];
}

}  // namespace game::levels
