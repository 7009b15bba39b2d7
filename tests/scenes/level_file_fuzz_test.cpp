#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "tests/scenes/level_session.h"
#include "tests/testkit/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kShipped = fs::path(PARKING_ASSET_DIR) / "levels";
const char* const kFiles[] = {"levels.json", "tracks.json", "scenery.json"};

/// Values a damaged or hostile file may carry in place of any other.
std::vector<json> hostileValues() {
    return {json(1e39),
            json(-1e39),
            json(1e308),
            json(-1e308),
            json(std::numeric_limits<double>::denorm_min()),
            json(2147483648.0),
            json(-2147483649.0),
            json(std::numeric_limits<int64_t>::max()),
            json(std::numeric_limits<int64_t>::min()),
            json(std::numeric_limits<uint64_t>::max()),
            json(0),
            json(-1),
            json(-0.0),
            json(0.5),
            json(""),
            json("#zzzzzz"),
            json(std::string(5000, 'x')),
            json(true),
            json(nullptr),
            json::array(),
            json::object(),
            json::array({1e39, -1e39}),
            json::array({0, 0, 0, 0, 0})};
}

/// Damages the shipped level files from a fixed seed, one change at a time: a value swapped for a hostile
/// one, a member or element taken away, an element copied many times, or the text itself cut or bitten.
class LevelFileMutator {
public:
    explicit LevelFileMutator(unsigned seed) : random_(seed), hostile_(hostileValues()) {
        for (const char* name : kFiles) shipped_.push_back(json::parse(std::ifstream(kShipped / name)));
    }

    /// Which file was changed and its new text.
    std::pair<const char*, std::string> next() {
        const size_t file = below(std::size(kFiles));
        json copy = shipped_[file];
        if (below(8) == 0) return {kFiles[file], biteText(copy.dump())};
        json& node = randomNode(copy);
        switch (below(4)) {
            case 0:
            case 1:
                node = hostile_[below(hostile_.size())];
                break;
            case 2:
                takeAway(node);
                break;
            default:
                copyMany(node);
        }
        return {kFiles[file], copy.dump()};
    }

private:
    // A member or element somewhere below the root, deeper ones as likely as shallow ones.
    json& randomNode(json& root) {
        json* node = &root;
        while ((node->is_object() || node->is_array()) && !node->empty() && below(5) != 0) {
            auto it = node->begin();
            std::advance(it, static_cast<long>(below(node->size())));
            node = &*it;
        }
        return *node;
    }
    void takeAway(json& node) {
        if ((node.is_object() || node.is_array()) && !node.empty()) {
            auto it = node.begin();
            std::advance(it, static_cast<long>(below(node.size())));
            node.erase(it);
        } else {
            node = nullptr;
        }
    }
    void copyMany(json& node) {
        if (!node.is_array() || node.empty()) return takeAway(node);
        const json copied = node[below(node.size())];
        const size_t times = below(2) == 0 ? 2 : 600;
        for (size_t i = 0; i < times; ++i) node.push_back(copied);
    }
    std::string biteText(std::string text) {
        const size_t at = below(text.size());
        switch (below(3)) {
            case 0:
                return text.substr(0, at);
            case 1:
                text[at] = static_cast<char>(below(256));
                return text;
            default:
                return text.insert(at, std::string(1, "{}[],:\"0e-"[below(10)]));
        }
    }
    size_t below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

    std::mt19937 random_;
    std::vector<json> hostile_;
    std::vector<json> shipped_;
};

/// A copy of the shipped level files the game reads while it lives.
class AssetCopy {
public:
    AssetCopy() {
        fs::create_directories(dir_ / "levels");
        setenv("PARKING_ASSETS", dir_.path().c_str(), 1);
    }
    ~AssetCopy() { unsetenv("PARKING_ASSETS"); }

    void writeShippedWith(const char* changed, const std::string& text) const {
        for (const char* name : kFiles) {
            const fs::path to = dir_ / "levels" / name;
            if (name == std::string(changed))
                std::ofstream(to, std::ios::trunc) << text;
            else
                fs::copy_file(kShipped / name, to, fs::copy_options::overwrite_existing);
        }
    }

private:
    testkit::TempDir dir_;
};

// A damaged level file is a logged load error with stand-ins or a level that plays: the scene builds with all
// thirty levels, its engine starts and it runs. Any crash or sanitizer report ends the program.
TEST(LevelFileFuzz, MutatedLevelFilesGiveALoadErrorOrAPlayableLevel) {
    constexpr int kMutations = 600;
    LevelFileMutator mutator(20261224);
    std::mt19937 choose(7);
    AssetCopy assets;
    int refused = 0;
    for (int i = 0; i < kMutations; ++i) {
        const auto [file, text] = mutator.next();
        assets.writeShippedWith(file, text);
        scenetest::LevelSession s(0.05f);
        const int scene = 1 + static_cast<int>(choose() % 6), level = static_cast<int>(choose() % 30);
        const int mode = 1 + static_cast<int>(choose() % 2), car = static_cast<int>(choose() % 6);
        s.startLevel(scene, mode, level, car);
        ASSERT_NE(game::LevelManager::StaticInstance(s.engine()).get(), nullptr) << file << ":\n"
                                                                                 << text.substr(0, 2000);
        ASSERT_EQ(s.manager().EndPos.size(), 30u) << file;
        // Now and then the autopilot drives a while, along the route and into the goal the file gave.
        const std::string out = s.run("call LevelManager.startEngineButton\nframes 20\n" +
                                      std::string(i % 10 == 0 ? "autopilot 3\n" : ""));
        EXPECT_EQ(out.find("autopilot failed not in a level scene"), std::string::npos) << file;
        if (s.log().contains("Level data: ")) ++refused;
    }
    std::printf("mutated the level files %d times; %d of them were refused with a load error\n", kMutations,
                refused);
}

}  // namespace
