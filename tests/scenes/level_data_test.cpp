/*
 * Reads the shipped level and scenery files to check their content, then damages copies of the
 * data files and checks that the game logs the fault and still builds a playable level. The damage
 * tests share one path: AssetCopy points the game at a temporary folder, the file is changed, and
 * a LevelSession starts a level and parks. The copy has to exist and be changed before the session
 * is created, and has to outlive it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "game/scenes/level_json.h"
#include "tests/scenes/level_session.h"

namespace {

namespace fs = std::filesystem;
namespace levels = game::levels;
using nlohmann::json;

const fs::path kShipped = fs::path(PARKING_ASSET_DIR) / "levels";

// Adds up the straight legs from the spawn through the route points to the goal. A spawn at
// (0,0,0), one point at (0,0,30) and a goal at (10,0,30) give 30 + 10 = 40; an empty route gives
// the direct distance.
float routeLength(const levels::LevelData& level) {
    std::vector<engine::Vec3> path = {level.spawn.position};
    path.insert(path.end(), level.autopilot.route.begin(), level.autopilot.route.end());
    path.push_back(level.goal.position);
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

// Holds the figures for a group of ten levels: route, props and goalWidth are averages, while
// reversing is a plain count.
struct Tens {
    float route = 0, props = 0, goalWidth = 0;
    int reversing = 0;
};

TEST(LevelData, TheShippedThirtyLevelsAreWholeAndGrowHarder) {
    std::vector<levels::LevelData> read;
    std::vector<int> damaged;
    ASSERT_TRUE(levels::readLevelFile(kShipped / "levels.json", read, damaged));
    // The size must be exactly 30 before the loop, because i / 10 indexes an array of three; a
    // level 30 would reach past its end.
    ASSERT_EQ(read.size(), 30u);
    EXPECT_TRUE(damaged.empty());
    Tens tens[3];
    for (size_t i = 0; i < read.size(); ++i) {
        const levels::LevelData& level = read[i];
        EXPECT_GT(level.timeLimit, 0) << i;
        EXPECT_FALSE(level.autopilot.route.empty()) << i;
        Tens& t = tens[i / 10];
        t.route += routeLength(level) / 10;
        t.props += static_cast<float>(level.props.size()) / 10;
        t.goalWidth += level.goalSize.x / 10;
        // Adds one for each level whose autopilot data has a stage, the mark of backing into the
        // bay.
        t.reversing += level.autopilot.stage.has_value();
    }
    // Each ten is compared with the one before, so single levels may be easier than their
    // neighbours as long as the averages rise.
    for (int i = 1; i < 3; ++i) {
        EXPECT_GT(tens[i].route, tens[i - 1].route) << "levels " << i * 10 << "+ are not longer";
        EXPECT_GT(tens[i].props, tens[i - 1].props) << "levels " << i * 10 << "+ have no more in the way";
        EXPECT_LT(tens[i].goalWidth, tens[i - 1].goalWidth) << "levels " << i * 10 << "+ are not tighter";
        EXPECT_GT(tens[i].reversing, 0) << "levels " << i * 10 << "+ never back into a bay";
    }
    EXPECT_EQ(tens[0].reversing, 0);
}

/// Points the game at a copy of the shipped level files for as long as it lives.
class AssetCopy {
public:
    // The variable belongs to the whole process, so only one copy should live at a time; the
    // destructor removes it rather than restoring an earlier value.
    AssetCopy() {
        fs::create_directories(dir_ / "levels");
        for (const char* name : {"levels.json", "tracks.json", "scenery.json"})
            fs::copy_file(kShipped / name, dir_ / "levels" / name);
        setenv("PARKING_ASSETS", dir_.path().c_str(), 1);
    }
    ~AssetCopy() { unsetenv("PARKING_ASSETS"); }

    fs::path file(const std::string& name) const { return dir_ / "levels" / name; }
    json read(const std::string& name) const { return json::parse(std::ifstream(file(name))); }
    // The temporary stream replaces the old content and closes at the end of the statement, so the
    // text is on disk before a session reads it.
    void write(const std::string& name, const std::string& text) const { std::ofstream(file(name)) << text; }

private:
    testkit::TempDir dir_;
};

// The damage function gets its own copy of the parsed file and returns the full new text, which
// lets a case return text that is not JSON at all.
struct DamageCase {
    const char* file;
    std::function<std::string(json)> damage;
    const char* logLine;
};

// Most levels.json cases damage index 3, the very level started below, so the damaged entry itself
// has to be playable.
TEST(LevelData, DamagedFilesAreLoggedAndTheScenesStillBuildAndPlay) {
    const DamageCase cases[] = {
        {"levels.json", [](json) { return std::string("{ \"levels\": [ oops"); }, "is not valid JSON"},
        {"levels.json",
         [](json j) {
             j["levels"][3].erase("goal");
             return j.dump();
         },
         "levels.json level 3: missing 'goal'"},
        {"levels.json",
         [](json j) {
             j["levels"][3]["timeLimit"] = 0;
             return j.dump();
         },
         "levels.json level 3: 'timeLimit' is not within 1..3540 seconds"},
        {"levels.json",
         [](json j) {
             // 1e39 is a valid double but lies above the largest float, about 3.4e38, so it parses
             // and fails only when narrowed.
             j["levels"][3]["spawn"]["position"][0] = 1e39;
             return j.dump();
         },
         "levels.json level 3: 'position' is beyond the float range"},
        {"levels.json",
         [](json j) {
             j["levels"].erase(29);
             return j.dump();
         },
         "holds 29 levels, the scenes need 30; the others are stand-ins"},
        {"tracks.json",
         [](json j) {
             j["track1"]["props"][0]["kind"] = "tank";
             return j.dump();
         },
         "tracks.json: unknown prop kind 'tank'"},
        {"levels.json",
         [](json j) {
             // Stacked on one spot, the costliest way to stand for the physics.
             j["levels"][3]["props"] = json::array();
             // One more than the limit of 500.
             for (int i = 0; i < 501; ++i)
                 j["levels"][3]["props"].push_back({{"kind", "cone"}, {"at", {0, 0}}});
             return j.dump();
         },
         "levels.json level 3: 'props' makes more than 500 objects"},
        {"tracks.json",
         [](json j) {
             j["obstacles"] = json::array();
             // Three rows of 200 make 600. Each count is within its own limit of 200, so only the
             // total can be refused.
             for (int i = 0; i < 3; ++i)
                 j["obstacles"].push_back(
                     {{"kind", "drum"}, {"from", {0, 0}}, {"to", {0, 0}}, {"count", 200}});
             return j.dump();
         },
         "tracks.json: 'obstacles' makes more than 500 objects"},
        {"scenery.json",
         [](json j) {
             // Five entries of 500 add 2500 trees, past the total of 2000 although each entry is
             // allowed. Index 1 is reported as scene 2, since the messages count scenes from one.
             for (int i = 0; i < 5; ++i)
                 j["scenes"][1]["scenery"].push_back({{"kind", "tree"}, {"count", 500}});
             return j.dump();
         },
         "scenery.json: scene 2: 'scenery' spreads more than 2000 objects"},
        {"levels.json",
         [](json j) {
             j["levels"][3]["props"].push_back(
                 {{"kind", "cone"}, {"from", {0, 0}}, {"to", {5, 0}}, {"count", 1e30}});
             return j.dump();
         },
         "levels.json level 3: 'count' is not within 1..200"},
        {"scenery.json",
         [](json j) {
             j["scenes"][0]["scenery"][0]["seed"] = -13;
             return j.dump();
         },
         "scenery.json: scene 1: 'seed' is not within 0..4294967295"},
        {"scenery.json",
         [](json j) {
             // 3e38 still fits a float but no int, so the range has to be checked before the
             // number is converted.
             j["scenes"][4]["scenery"][0]["count"] = 3e38;
             return j.dump();
         },
         "scenery.json: scene 5: 'count' is not within 0..500"},
        {"scenery.json", [](json) { return std::string("[]"); }, "scenery.json: missing 'scenes'"},
        {"scenery.json",
         [](json j) {
             j["scenes"][2]["groundPattern"] = "gravel";
             return j.dump();
         },
         "scenery.json: scene 3: 'groundPattern' names no pattern: 'gravel'"},
    };
    for (const DamageCase& c : cases) {
        // The order matters: the session is declared after the copy, so it reads the changed file
        // and is destroyed while the copy still exists.
        AssetCopy assets;
        assets.write(c.file, c.damage(assets.read(c.file)));
        scenetest::LevelSession s(0.02f);
        s.startLevel(1, game::NormalMode, 3, 0);
        EXPECT_TRUE(s.log().contains(c.logLine)) << c.logLine;
        // Whatever was damaged, the scene must still have all 30 goal positions.
        ASSERT_EQ(s.manager().EndPos.size(), 30u);
        EXPECT_EQ(s.run("call LevelManager.startEngineButton\nautopilot\n"), "autopilot parked\n")
            << c.logLine;
    }
}

// The expected patterns are listed in scene order, and the sizes are compared first so that the
// loop cannot index past the shorter list.
TEST(LevelData, TheShippedScenesPaintTheirGroundsWithKnownPatterns) {
    std::vector<levels::SceneLook> looks;
    ASSERT_TRUE(levels::readSceneryFile(kShipped / "scenery.json", looks));
    const std::vector<engine::Pattern> grounds = {engine::Pattern::Grass,    engine::Pattern::Grass,
                                                  engine::Pattern::Sand,     engine::Pattern::Snow,
                                                  engine::Pattern::Concrete, engine::Pattern::Concrete};
    ASSERT_EQ(looks.size(), grounds.size());
    for (size_t i = 0; i < looks.size(); ++i)
        EXPECT_EQ(looks[i].groundPattern, grounds[i]) << "scene " << i + 1;
}

// The path exists but cannot be read as a file, which is logged differently from a missing one;
// the level must still be playable.
TEST(LevelData, ALevelFileThatIsAFolderGivesPlayableStandIns) {
    AssetCopy assets;
    fs::remove(assets.file("levels.json"));
    fs::create_directory(assets.file("levels.json"));
    scenetest::LevelSession s;
    s.startLevel(1, game::NormalMode, 2, 0);
    EXPECT_TRUE(s.log().contains("levels.json is not a file"));
    EXPECT_EQ(s.run("call LevelManager.startEngineButton\nautopilot\n"), "autopilot parked\n");
}

// Uses another track, time mode, a late level and another vehicle, so the substitute levels are
// tried beyond the first normal-mode ones.
TEST(LevelData, AMissingLevelFileGivesPlayableStandIns) {
    AssetCopy assets;
    fs::remove(assets.file("levels.json"));
    scenetest::LevelSession s;
    s.startLevel(6, game::TimeMode, 20, 1);
    EXPECT_TRUE(s.log().contains("Level data: cannot open"));
    EXPECT_EQ(s.run("call LevelManager.startEngineButton\nautopilot\n"), "autopilot parked\n");
}

}  // namespace
