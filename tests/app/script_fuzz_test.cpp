#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/class_registry.h"
#include "tests/testkit/script_session.h"

namespace {

// Words scripts may carry, good and bad; each command draws its arguments from these.
const std::vector<std::string> kInts = {"0",  "1",   "2",   "3", "5",    "29",         "-1",
                                        "30", "200", "1e3", "x", "0x10", "99999999999"};
// Numbers at and past the limits of the types they become: ints, floats, frame counts.
const std::vector<std::string> kExtremeInts = {
    "2147483647", "-2147483648", "2147483646",  "-2147483647",         "2147483648",          "-2147483649",
    "4294967296", "1000000000",  "-1000000000", "9223372036854775807", "-9223372036854775809"};
const std::vector<std::string> kFloats = {"0",   "0.5",  "1",    "2.5",   "-1",
                                          "nan", "-inf", "1e39", "1e-30", "abc"};
const std::vector<std::string> kExtremeFloats = {"inf",    "-nan",    "NaN",        "1e308",       "-1e308",
                                                 "3.4e38", "-3.4e38", "3.5e38",     "1e10",        "-1e30",
                                                 "1e-45",  "-0",      "2147483648", "-2147483904", "1e20"};
const std::vector<std::string> kTexts = {"",           "Ada",   "two words", "\xEF\xBB\xBF",       "%s%n%x",
                                         "Zo\xC3\xAB", "#hash", "\t",        std::string(300, 'w')};
const std::vector<std::string> kKeys = {
    "Mode",     "LevelID",     "LevelIDTIME", "CarID",    "Tcoins",   "Coins",
    "controll", "Quality",     "SoundVol",    "FirstRun", "LevelNum", "LevelNumTM",
    "Level3",   "CarMinutes3", "isads",       "name",     ""};
// The stored numbers the game does arithmetic with: rewards, statistics, clocks, indices.
const std::vector<std::string> kIntKeys = {
    "Tcoins",   "Coins",    "LevelID", "LevelIDTIME", "LevelNum", "LevelNumTM",        "Level0",
    "Level29",  "CarID",    "Damage",  "energy",      "Distance", "TravelledDistance", "Quality",
    "controll", "btnindex", "Mode"};
const std::vector<std::string> kFloatKeys = {"TimeSpend",   "SoundVol",     "CarMinutes0",
                                             "CarSeconds0", "CarMinutes29", "CarSeconds29"};
// What a level does with those numbers: its clock, its rewards, its damage and its ending.
const std::vector<std::string> kLevelOperations = {"ParkingDestination.showBonus",
                                                   "ParkingDestination.StarBonus",
                                                   "ParkingDestination.LevelComptBonus",
                                                   "ParkingDestination.ReadBestTime",
                                                   "ParkingDestination.ReadCurrentTIme",
                                                   "ParkingDestination.TimeDown",
                                                   "ParkingDestination.TimeUp",
                                                   "ParkingDestination.showLevelComptAchievment",
                                                   "LevelManager.NextLev",
                                                   "LevelManager.RetryLev",
                                                   "LevelManager.LevFailedShow",
                                                   "LevelManager.showCrashes",
                                                   "LevelManager.CanCollids",
                                                   "LevelManager.startEngineButton"};
const std::vector<std::string> kKeyNames = {"escape", "space", "up", "down", "left", "right",
                                            "e",      "b",     "p",  "F13",  ""};

/// Writes scripts of mixed valid and invalid commands over every class, operation and field the registry
/// lists and the objects of the scene that is loaded, from a fixed seed.
class ScriptFuzzer {
public:
    explicit ScriptFuzzer(unsigned seed) : random_(seed) {
        for (const std::string& name : engine::ClassRegistry::instance().names()) {
            const engine::ClassInfo* info = engine::ClassRegistry::instance().find(name);
            for (const auto& [op, operation] : info->operations) operations_.push_back(name + "." + op);
            for (const auto& [field, value] : info->fields) fields_.push_back(name + "." + field);
        }
    }

    size_t members() const { return operations_.size() + fields_.size(); }

    /// A level played from a store holding numbers at the limits: a few of them set, a level scene started,
    /// then the level's own operations, its fields set to such numbers, time passing and random lines.
    std::string extremeScript(int lines) {
        std::string text;
        for (size_t i = 0, n = 1 + below(3); i < n; ++i) {
            text += below(3) == 0 ? "pref set float " + pick(kFloatKeys) + " " + pick(kExtremeFloats)
                                  : "pref set int " + pick(kIntKeys) + " " + pick(kExtremeInts);
            text += "\n";
        }
        text += "pref set int Mode " + pick({"1", "2"}) + "\nscene " + pick({"1", "2", "3", "4", "5", "6"}) +
                "\ncall LevelManager.startEngineButton\n";
        for (int i = 0; i < lines; ++i) text += extremeLine() + "\n";
        return text;
    }

    std::string script(engine::Engine& engine, int lines) {
        objects_.clear();
        std::set<std::string> unique;
        for (engine::Component* component : engine.components())
            unique.insert(component->gameObject().name());
        objects_.assign(unique.begin(), unique.end());
        std::string text;
        for (int i = 0; i < lines; ++i) text += line() + "\n";
        return text;
    }

private:
    std::string line() {
        switch (below(20)) {
            case 0:
                // Level scenes are costly to build: few loads, most of them valid.
                return below(8) == 0
                           ? "scene " + pick({"0", "1", "2", "3", "4", "5", "6", "7", "-1", "x", "0 1"})
                           : "scene?";
            case 1:
                return "frames " + pick({"0", "1", "2", "3", "-1", "2147483647", "x", "1 2"});
            case 2:
                return "seconds " + pick({"0", "0.02", "0.1", "1e20", "nan", "-1", "inf", "x"});
            case 3:
            case 4:
            case 5:
                return "call " + pick(operations_) + optional(anyValue());
            case 6:
            case 7:
                return "get " + pick(fields_) + (below(4) == 0 ? "[" + pick(kInts) + "]" : "");
            case 8:
            case 9:
                return "set " + pick(fields_) + " " + anyValue();
            case 10:
                return pick({"click ", "press ", "release ", "text ", "active "}) + objectName();
            case 11:
                return "pref set " + pick({"int", "float", "string", "long"}) + " " + pick(kKeys) + " " +
                       anyValue();
            case 12:
                return "pref " + pick({"get int", "get float", "get string", "has"}) + " " + pick(kKeys);
            case 13:
                return "key " + pick({"down", "up", "sideways"}) + " " + pick(kKeyNames);
            case 14:
                return "touch " + pick({"down", "move", "up"}) + " " + pick(kInts) + optional(anyFloat()) +
                       optional(anyFloat());
            case 15:
                return "tilt " + anyFloat() + " " + anyFloat() + " " + anyFloat();
            case 16:
                return pick(
                    {"log", "timescale?", "reach none", "reach lan", "reach wifi", "# a comment", ""});
            case 17:
                return "autopilot" + optional(pick({"0.2", "0.5", "1e30", "-1", "nan", "1 2"}));
            case 18:
                return pick(
                    {"quit", "fly away", "call", "get", "set", "pref", "touch", "click", "\xEF\xBB\xBF"});
            default:
                return pick(kTexts);
        }
    }

    std::string extremeLine() {
        switch (below(6)) {
            case 0:
            case 1:
                return "call " + pick(kLevelOperations);
            case 2:
                return "set " + pick(fields_) + " " + pick(below(2) == 0 ? kExtremeInts : kExtremeFloats);
            case 3:
                return pick({"frames ", "seconds ", "autopilot "}) +
                       pick(below(2) == 0 ? kExtremeInts : kExtremeFloats);
            case 4:
                return "pref set int " + pick(kIntKeys) + " " + pick(kExtremeInts);
            default:
                return line();
        }
    }

    std::string anyValue() {
        switch (below(3)) {
            case 0:
                return pick(below(3) == 0 ? kExtremeInts : kInts);
            case 1:
                return anyFloat();
            default:
                return pick(kTexts);
        }
    }
    const std::string& anyFloat() { return pick(below(3) == 0 ? kExtremeFloats : kFloats); }
    std::string objectName() {
        if (objects_.empty() || below(6) == 0) return pick(kTexts);
        return pick(objects_);
    }
    std::string optional(const std::string& word) { return below(3) == 0 ? "" : " " + word; }
    const std::string& pick(const std::vector<std::string>& from) { return from[below(from.size())]; }
    size_t below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

    std::mt19937 random_;
    std::vector<std::string> operations_, fields_, objects_;
};

/// Aborts the test program when the fuzz has not ended in time: a hang fails like a crash.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                  std::fprintf(stderr, "the script fuzz hung: no end after %lld s\n",
                               static_cast<long long>(limit.count()));
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

// The script from line `line` + 1 on.
std::string linesAfter(const std::string& script, int line) {
    size_t at = 0;
    for (int i = 0; i < line && at != std::string::npos; ++i) {
        at = script.find('\n', at);
        if (at != std::string::npos) ++at;
    }
    return at == std::string::npos ? "" : script.substr(at);
}

/// Runs fuzzed scripts in one game after another; a quit ends a game and the rest of its script gets a new
/// one.
class FuzzRun {
public:
    /// Runs every line of `script`: a refused line ends a run, and the lines after it run on.
    void play(std::string script) {
        while (!script.empty()) {
            if (game_->driver().quitRequested()) {
                game_.reset();
                game_ = std::make_unique<testkit::ScriptSession>();
            }
            const testkit::ScriptSession::Result result = game_->runScript(script);
            ASSERT_TRUE(result.exitCode == 0 || result.exitCode == 2) << script;
            ASSERT_EQ(result.err.find("unexpected failure"), std::string::npos) << result.err << "in:\n"
                                                                                << script;
            if (result.exitCode == 0) return;
            ++refused;
            script = linesAfter(script, std::stoi(result.err.substr(std::string("error: line ").size())));
        }
    }
    engine::Engine& engine() { return game_->engine(); }

    int refused = 0;

private:
    std::unique_ptr<testkit::ScriptSession> game_ = std::make_unique<testkit::ScriptSession>();
};

// Any crash or sanitizer report ends the program; a line the game fails on (not one the driver refuses)
// and a hang fail the test.
TEST(ScriptFuzzTest, MixedValidAndInvalidScriptsNeverCrashHangOrFailUnexpectedly) {
    constexpr int kScripts = 3000;
    constexpr int kLinesPerScript = 8;
    Watchdog watchdog(std::chrono::seconds(600));
    ScriptFuzzer fuzzer(20261223);
    ASSERT_GT(fuzzer.members(), 100u) << "the registry lists too few members: are the game's classes linked?";
    FuzzRun run;
    for (int i = 0; i < kScripts && !HasFatalFailure(); ++i)
        run.play(fuzzer.script(run.engine(), kLinesPerScript));
    std::printf("fuzzed %d scripts of %d lines over %zu operations and fields; %d lines were refused\n",
                kScripts, kLinesPerScript, fuzzer.members(), run.refused);
}

// Numbers at the limits of their types, in the store and in scripts, while a level plays: every sum, product
// and conversion they reach saturates or is refused, which the sanitizer build checks.
TEST(ScriptFuzzTest, NumbersAtTheLimitsNeverReachUndefinedBehaviour) {
    constexpr int kScripts = 1500;
    constexpr int kLinesPerScript = 10;
    Watchdog watchdog(std::chrono::seconds(600));
    ScriptFuzzer fuzzer(20261224);
    FuzzRun run;
    for (int i = 0; i < kScripts && !HasFatalFailure(); ++i) run.play(fuzzer.extremeScript(kLinesPerScript));
    std::printf("fuzzed %d level scripts of numbers at the limits; %d lines were refused\n", kScripts,
                run.refused);
}

}  // namespace
