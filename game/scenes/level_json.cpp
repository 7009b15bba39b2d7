/*
 * Turns the level, track and scenery JSON files into the records the scenes are built from.
 * parseFile() loads a whole document, small readers then pick it apart from the outside in, and a
 * value that does not fit throws, so no reader has to pass errors along. The throw ends in
 * guarded(), which logs it. How much is lost depends on where that happens: one level in a level
 * file, but the whole of a track or scenery file, whose output is written only after everything
 * has been read.
 */
#include "game/scenes/level_json.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/engine/log.h"

namespace game::levels {
namespace {

using engine::Vec2;
using engine::Vec3;
using nlohmann::json;

/// A value in the data that does not fit; the message names the field.
class DataError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Fetches a required field. The result refers into the parsed document, so it holds only as long
// as the root that the file reader keeps.
const json& member(const json& object, const char* name) {
    if (!object.is_object() || !object.contains(name)) throw DataError(std::string("missing '") + name + "'");
    return object.at(name);
}

float number(const json& value, const char* what) {
    if (!value.is_number() || !std::isfinite(value.get<double>()))
        throw DataError(std::string("'") + what + "' is not a number");
    // Checked as the float it becomes: a finite double may be beyond what a float holds.
    if (std::fabs(value.get<double>()) > std::numeric_limits<float>::max())
        throw DataError(std::string("'") + what + "' is beyond the float range");
    return value.get<float>();
}

/// A number within lo..hi made whole, checked before the conversion (one past the range is undefined).
template <class Whole>
Whole whole(const json& value, const char* what, Whole lo, Whole hi, const char* unit = "") {
    // The fraction is dropped after the check: with 1..200, 2.7 gives 2 while 0.9 and 200.5 are
    // refused.
    const double n = number(value, what);
    if (!(n >= static_cast<double>(lo) && n <= static_cast<double>(hi)))
        throw DataError(std::string("'") + what + "' is not within " + std::to_string(lo) + ".." +
                        std::to_string(hi) + unit);
    return static_cast<Whole>(n);
}

// Only an absent field takes the fallback; one that is present but not a number, null included,
// still throws.
float numberOr(const json& object, const char* name, float fallback) {
    return object.contains(name) ? number(object.at(name), name) : fallback;
}

/// [x, z] on the ground, or [x, y, z].
Vec3 point(const json& value, const char* what) {
    if (!value.is_array() || (value.size() != 2 && value.size() != 3))
        throw DataError(std::string("'") + what + "' is not [x, z] or [x, y, z]");
    // Two numbers are x and z, not x and y: [3, 8] becomes (3, 0, 8).
    if (value.size() == 2) return {number(value[0], what), 0.0f, number(value[1], what)};
    return {number(value[0], what), number(value[1], what), number(value[2], what)};
}

Vec2 pair(const json& value, const char* what) {
    if (!value.is_array() || value.size() != 2) throw DataError(std::string("'") + what + "' is not [a, b]");
    return {number(value[0], what), number(value[1], what)};
}

std::vector<Vec3> points(const json& value, const char* what) {
    if (!value.is_array()) throw DataError(std::string("'") + what + "' is not a list");
    std::vector<Vec3> out;
    for (const json& p : value) out.push_back(point(p, what));
    return out;
}

engine::Color color(const json& value) {
    if (!value.is_string()) throw DataError("a colour is not a \"#rrggbb\" text");
    std::string text = value.get<std::string>();
    if (text.size() != 7 || text[0] != '#') throw DataError("colour '" + text + "' is not #rrggbb");
    size_t used = 0;
    unsigned long rgb = std::stoul(text.substr(1), &used, 16);
    // std::stoul stops at the first character that is no hex digit, so #12g456 uses 2 of the 6 and
    // is refused here. With nothing to convert, as in #zzzzzz, it throws by itself, which
    // guarded() catches as well.
    if (used != 6) throw DataError("colour '" + text + "' is not #rrggbb");
    return engine::Color::hex(static_cast<uint32_t>(rgb));
}

/// {"position": [x, z] | [x, y, z], "yaw": deg} or {"position": ..., "rotation": [pitch, yaw, roll]}.
Pose pose(const json& value) {
    Pose p;
    p.position = point(member(value, "position"), "position");
    if (value.contains("rotation"))
        p.euler = point(value.at("rotation"), "rotation");
    else
        p.euler = {0, numberOr(value, "yaw", 0), 0};
    return p;
}

Area area(const json& value) {
    Vec3 at = point(member(value, "at"), "at");
    return {{at.x, at.z}, pair(member(value, "size"), "size"), numberOr(value, "yaw", 0)};
}

PropKind propKind(const json& value) {
    // Names are matched exactly, capitals included. A new kind needs an entry here and a size in
    // defaultPropSize().
    static const std::map<std::string, PropKind> kinds = {
        {"cone", PropKind::Cone},           {"barrier", PropKind::Barrier},
        {"parkedCar", PropKind::ParkedCar}, {"bollard", PropKind::Bollard},
        {"drum", PropKind::Drum},           {"wall", PropKind::Wall},
        {"crashZone", PropKind::CrashZone}, {"stone", PropKind::Stone}};
    if (!value.is_string()) throw DataError("'kind' is not a text");
    auto it = kinds.find(value.get<std::string>());
    if (it == kinds.end()) throw DataError("unknown prop kind '" + value.get<std::string>() + "'");
    return it->second;
}

/// One prop at "at", or a row of "count" evenly spaced from "from" to "to".
void appendProps(const json& value, std::vector<Prop>& out) {
    Prop prop;
    prop.kind = propKind(member(value, "kind"));
    prop.yaw = numberOr(value, "yaw", 0);
    prop.size = value.contains("size") ? point(value.at("size"), "size") : defaultPropSize(prop.kind);
    prop.counted = value.value("counted", false);
    if (value.contains("color")) prop.color = color(value.at("color"));
    // The presence of "from" chooses the row form, in which "to" and "count" are required and "at"
    // is not looked at.
    if (!value.contains("from")) {
        prop.position = point(member(value, "at"), "at");
        out.push_back(prop);
        return;
    }
    Vec3 from = point(value.at("from"), "from"), to = point(member(value, "to"), "to");
    const int count = whole(member(value, "count"), "count", 1, 200);
    for (int i = 0; i < count; ++i) {
        // Both ends get a prop, so there are count - 1 gaps: 5 props from x 0 to x 8 stand at 0,
        // 2, 4, 6 and 8. A single prop takes the start, as the division would be 0 by 0.
        prop.position = count == 1 ? from : from + (to - from) * (static_cast<float>(i) / (count - 1));
        out.push_back(prop);
    }
}

void checkObjectCount(size_t count, const char* name) {
    if (count > kMaxObjectsPerList)
        throw DataError(std::string("'") + name + "' makes more than " + std::to_string(kMaxObjectsPerList) +
                        " objects");
}

std::vector<Prop> props(const json& object, const char* name) {
    std::vector<Prop> out;
    if (!object.contains(name)) return out;
    const json& list = object.at(name);
    if (!list.is_array()) throw DataError(std::string("'") + name + "' is not a list");
    for (const json& item : list) {
        appendProps(item, out);
        // Checked after each entry because a row makes many props from one. As a row adds at most
        // 200, the list stops growing at 700 at the latest.
        checkObjectCount(out.size(), name);
    }
    return out;
}

template <class T, class Read>
std::vector<T> listOf(const json& object, const char* name, Read read) {
    std::vector<T> out;
    if (!object.contains(name)) return out;
    if (!object.at(name).is_array()) throw DataError(std::string("'") + name + "' is not a list");
    // Here one entry makes one element, so the length is enough and is checked before any entry is
    // read.
    checkObjectCount(object.at(name).size(), name);
    for (const json& item : object.at(name)) out.push_back(read(item));
    return out;
}

Vec3 alongYaw(float yawDegrees, float right, float up, float forward) {
    return engine::eulerToQuat({0, yawDegrees, 0}) * Vec3(right, up, forward);
}

/// The driver's view: behind and above the vehicle, looking along it.
Pose defaultPlayerCam(const Pose& spawn) {
    // A spawn at (10, 0, 20) with yaw 0 gives a camera at (10, 3.2, 12.5), tilted down by 14
    // degrees.
    return {spawn.position + alongYaw(spawn.euler.y, 0, 3.2f, -7.5f), {14, spawn.euler.y, 0}};
}

/// Above the bay, seen from the spawn's side at the intro's pitch (the camera keeps its own pitch, 50).
Pose defaultParkCam(const Pose& spawn, const Pose& goal) {
    Vec3 toGoal = goal.position - spawn.position;
    // Closer than 1 unit the direction from spawn to bay says little, and at zero distance
    // nothing, so the spawn's own turn is used.
    float yaw =
        std::hypot(toGoal.x, toGoal.z) < 1.0f ? spawn.euler.y : std::atan2(toGoal.x, toGoal.z) * 57.2957795f;
    // 30 up and 25 back is a slope of about 50 degrees, which matches the pitch and keeps the bay
    // in the centre of the view, so change the three together. A spawn at the origin with the bay
    // at (0, 0, 40) puts the camera at (0, 30, 15).
    return {goal.position + alongYaw(yaw, 0, 30, -25), {50, yaw, 0}};
}

AutopilotRoute autopilotRoute(const json& value) {
    AutopilotRoute route;
    route.route = points(member(value, "route"), "route");
    if (value.contains("stage")) route.stage = pose(value.at("stage"));
    if (value.contains("reverse")) route.reverse = points(value.at("reverse"), "reverse");
    // The two sides are equal in exactly the bad cases: a stage without points to back along, or
    // reverse points without a stage. A "reverse" that is an empty list counts as not given.
    if (route.stage.has_value() == route.reverse.empty())
        throw DataError("'stage' and 'reverse' go together");
    return route;
}

LevelData level(const json& value) {
    LevelData data;
    data.name = value.value("name", "");
    // Spawn and goal are read first, since the fallbacks of the marker and of both cameras are
    // worked out from them.
    data.spawn = pose(member(value, "spawn"));
    const json& goal = member(value, "goal");
    data.goal = pose(goal);
    data.goalSize = pair(member(goal, "size"), "size");
    data.finishMarker = value.contains("finishMarker") ? point(value.at("finishMarker"), "finishMarker")
                                                       : data.goal.position + Vec3(0, kFinishMarkerHeight, 0);
    data.timeLimit = whole(member(value, "timeLimit"), "timeLimit", 1, 59 * 60, " seconds");
    data.playerCam = value.contains("playerCam") ? pose(value.at("playerCam")) : defaultPlayerCam(data.spawn);
    data.parkCam =
        value.contains("parkCam") ? pose(value.at("parkCam")) : defaultParkCam(data.spawn, data.goal);
    data.props = props(value, "props");
    data.autopilot = autopilotRoute(member(value, "autopilot"));
    return data;
}

TrackData track(const json& value) {
    TrackData data;
    const json& bounds = member(value, "bounds");
    if (!bounds.is_array() || bounds.size() != 4) throw DataError("'bounds' is not [xMin, zMin, xMax, zMax]");
    for (size_t i = 0; i < 4; ++i) data.bounds[i] = number(bounds[i], "bounds");
    data.roads = listOf<Road>(value, "roads", [](const json& r) {
        Vec3 from = point(member(r, "from"), "from"), to = point(member(r, "to"), "to");
        return Road{{from.x, from.z}, {to.x, to.z}, numberOr(r, "width", 12)};
    });
    data.blocks = listOf<Area>(value, "blocks", area);
    data.lots = listOf<Area>(value, "lots", area);
    data.bayRows = listOf<Area>(value, "bayRows", area);
    data.props = props(value, "props");
    return data;
}

engine::Pattern pattern(const json& value, const char* what) {
    using engine::Pattern;
    static const std::map<std::string, Pattern> patterns = {
        {"plain", Pattern::Plain},       {"road", Pattern::Road},       {"parking", Pattern::Parking},
        {"checker", Pattern::Checker},   {"grass", Pattern::Grass},     {"stripes", Pattern::Stripes},
        {"concrete", Pattern::Concrete}, {"zebra", Pattern::Zebra},     {"target", Pattern::Target},
        {"brick", Pattern::Brick},       {"windows", Pattern::Windows}, {"lit windows", Pattern::LitWindows},
        {"sand", Pattern::Sand},         {"snow", Pattern::Snow},       {"kerb", Pattern::Kerb}};
    if (!value.is_string()) throw DataError(std::string("'") + what + "' is not a text");
    auto it = patterns.find(value.get<std::string>());
    if (it == patterns.end())
        throw DataError(std::string("'") + what + "' names no pattern: '" + value.get<std::string>() + "'");
    return it->second;
}

ScenerySpread spread(const json& value) {
    ScenerySpread s;
    if (!member(value, "kind").is_string()) throw DataError("'kind' is not a text");
    s.kind = value.at("kind").get<std::string>();
    s.count = whole(member(value, "count"), "count", 0, 500);
    if (value.contains("seed"))
        s.seed = whole(value.at("seed"), "seed", 0u, std::numeric_limits<unsigned>::max());
    s.colors = listOf<engine::Color>(value, "colors", color);
    s.onBlocks = value.value("onBlocks", true);
    return s;
}

// Starts from the defaults of SceneLook and replaces only what the data names, so even an empty
// object is a valid look.
SceneLook look(const json& value) {
    SceneLook l;
    l.name = value.value("name", "");
    if (value.contains("sky")) l.sky = color(value.at("sky"));
    if (value.contains("ground")) l.ground = color(value.at("ground"));
    if (value.contains("groundPattern"))
        l.groundPattern = pattern(value.at("groundPattern"), "groundPattern");
    if (value.contains("blocks")) l.blocks = color(value.at("blocks"));
    if (value.contains("road")) l.road = color(value.at("road"));
    l.night = value.value("night", false);
    l.scenery = listOf<ScenerySpread>(value, "scenery", spread);
    // A single spread may hold 500, so four full ones just reach the limit of 2000 and a fifth
    // breaks it.
    int spreadTotal = 0;
    for (const ScenerySpread& s : l.scenery) spreadTotal += s.count;
    if (spreadTotal > kMaxSceneryPerScene)
        throw DataError("'scenery' spreads more than " + std::to_string(kMaxSceneryPerScene) + " objects");
    return l;
}

/// The parsed file, or null after logging why it cannot be read.
std::optional<json> parseFile(const std::filesystem::path& file) {
    std::error_code error;
    // On some platforms a stream opens a directory without failing, so that is caught first. A
    // path that does not exist goes on to the open below, and the error code keeps these checks
    // from throwing.
    if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error)) {
        engine::log("Level data: " + file.string() + " is not a file");
        return std::nullopt;
    }
    std::ifstream in(file);
    if (!in) {
        engine::log("Level data: cannot open " + file.string());
        return std::nullopt;
    }
    try {
        return json::parse(in);
    } catch (const std::exception& e) {
        engine::log("Level data: " + file.string() + " is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

/// Runs a reader, turning bad data into a log line; false when it threw.
template <class Read>
bool guarded(const std::string& where, Read read) {
    // Catches std::exception and not just DataError, since the JSON library and std::stoul throw
    // types of their own. What the reader changed before the throw stays changed, so readers must
    // assign to their outputs last.
    try {
        read();
        return true;
    } catch (const std::exception& e) {
        engine::log("Level data: " + where + ": " + e.what());
        return false;
    }
}

}  // namespace

// x is the width, y the height and z the length. There is no default label, so compilers can warn
// about a kind missing here; the value after the switch serves numbers outside the enum.
engine::Vec3 defaultPropSize(PropKind kind) {
    switch (kind) {
        case PropKind::Cone:
            return {0.45f, 0.75f, 0.45f};
        case PropKind::Barrier:
            return {2.5f, 1.0f, 0.6f};
        case PropKind::ParkedCar:
            return {1.8f, 1.45f, 4.3f};
        case PropKind::Bollard:
            return {0.3f, 1.0f, 0.3f};
        case PropKind::Drum:
            return {0.7f, 1.0f, 0.7f};
        case PropKind::Wall:
            return {1.0f, 1.2f, 1.0f};
        case PropKind::CrashZone:
            return {4.0f, 0.05f, 4.0f};
        case PropKind::Stone:
            return {0.7f, 0.5f, 0.7f};
    }
    return {1, 1, 1};
}

// False means the file as a whole could not be used, and both outputs are then untouched. A
// damaged level does not make it false.
bool readLevelFile(const std::filesystem::path& file, std::vector<LevelData>& levels,
                   std::vector<int>& damaged) {
    auto root = parseFile(file);
    if (!root) return false;
    if (!root->is_object() || !root->contains("levels") || !root->at("levels").is_array()) {
        engine::log("Level data: " + file.string() + " has no \"levels\" list");
        return false;
    }
    const json& list = root->at("levels");
    for (size_t i = 0; i < list.size(); ++i) {
        LevelData data;
        std::string where = file.filename().string() + " level " + std::to_string(i);
        // When level() throws, the assignment never happens and data keeps its defaults. It is
        // added all the same, so that later levels keep their places: if entry 4 of 30 is damaged,
        // 30 are added and 4 goes into damaged, counted from the start of this file's list.
        if (!guarded(where, [&] { data = level(list[i]); })) damaged.push_back(static_cast<int>(i));
        levels.push_back(std::move(data));
    }
    return true;
}

bool readTrackFile(const std::filesystem::path& file, LevelSet& set) {
    auto root = parseFile(file);
    if (!root) return false;
    return guarded(file.filename().string(), [&] {
        LevelSet read;
        read.track1 = track(member(*root, "track1"));
        read.track2 = track(member(*root, "track2"));
        read.obstacles = props(*root, "obstacles");
        const json& free = member(*root, "freeMode");
        read.freeMode = {pose(member(free, "stand")), area(member(free, "gateway"))};
        read.worldHalfSize = pair(member(*root, "worldHalfSize"), "worldHalfSize");
        // Everything has been read by now, so a throw above leaves the caller's set as it was,
        // with no mix of old and new tracks. Its levels are not touched here.
        set.track1 = std::move(read.track1);
        set.track2 = std::move(read.track2);
        set.obstacles = std::move(read.obstacles);
        set.freeMode = read.freeMode;
        set.worldHalfSize = read.worldHalfSize;
    });
}

bool readSceneryFile(const std::filesystem::path& file, std::vector<SceneLook>& looks) {
    auto root = parseFile(file);
    if (!root) return false;
    return guarded(file.filename().string(), [&] {
        const json& scenes = member(*root, "scenes");
        if (!scenes.is_array()) throw DataError("'scenes' is not a list");
        std::vector<SceneLook> read;
        for (size_t i = 0; i < scenes.size(); ++i) {
            try {
                read.push_back(look(scenes[i]));
            } catch (const std::exception& e) {
                // Puts the scene's number, counted from 1, in front of the message, so the log
                // line reads like "scene 3: missing 'kind'" after the file name.
                throw DataError("scene " + std::to_string(i + 1) + ": " + e.what());
            }
        }
        // One bad scene drops the whole list, and looks then keeps what it had.
        looks = std::move(read);
    });
}

}  // namespace game::levels
