#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/pattern.h"

namespace engine {
class Engine;
}

namespace game::levels {

/// How many levels every level scene holds, in each mode.
inline constexpr int kLevelCount = 30;
/// Build indices of the level scenes.
inline constexpr int kFirstLevelScene = 1;
inline constexpr int kLastLevelScene = 6;

/// Height of a level's finish marker over its bay: low enough to stay in the view's middle band, clear of the
/// readouts along the top of the screen.
inline constexpr float kFinishMarkerHeight = 2.2f;

/// The most objects one list of a level file may make (a level's props with their rows, a track's roads or
/// blocks, the obstacle set), and the most scenery one scene may spread: far above what a level needs, low
/// enough that a scene builds in a moment however the objects stand.
inline constexpr size_t kMaxObjectsPerList = 500;
inline constexpr int kMaxSceneryPerScene = 2000;

/// A place and a turn: position in world units, Euler angles in degrees.
struct Pose {
    engine::Vec3 position{0, 0, 0};
    engine::Vec3 euler{0, 0, 0};
};

/// The kinds of thing a level or track puts on the ground.
enum class PropKind { Cone, Barrier, ParkedCar, Bollard, Drum, Wall, CrashZone, Stone };

/// One thing on the ground; `size` is the kind's usual one unless the data gives it.
struct Prop {
    PropKind kind = PropKind::Cone;
    /// Centre of its footprint on the ground.
    engine::Vec3 position{0, 0, 0};
    float yaw = 0.0f;
    engine::Vec3 size{1, 1, 1};
    /// A hit counts against the collision limit.
    bool counted = false;
    std::optional<engine::Color> color;
};

/// A rectangle on the ground turned by `yaw` degrees: width along its X, length along its Z.
struct Area {
    engine::Vec2 center{0, 0};
    engine::Vec2 size{10, 10};
    float yaw = 0.0f;
};

/// A straight stretch of road between two points.
struct Road {
    engine::Vec2 from{0, 0};
    engine::Vec2 to{0, 0};
    float width = 12.0f;
};

/// A road layout: roads, raised blocks between them, paved lots with painted bays, and fixed props.
struct TrackData {
    /// xMin, zMin, xMax, zMax of the ground the layout covers.
    std::array<float, 4> bounds{0, 0, 0, 0};
    std::vector<Road> roads;
    std::vector<Area> blocks;
    std::vector<Area> lots;
    /// Painted rows of bays; the area's size is the whole row.
    std::vector<Area> bayRows;
    std::vector<Prop> props;
};

/// The route the autopilot drives: forwards along `route`, then, when a stage is given, it stops there
/// and backs along `reverse` into the bay.
struct AutopilotRoute {
    std::vector<engine::Vec3> route;
    std::optional<Pose> stage;
    std::vector<engine::Vec3> reverse;
};

/// One level: where the vehicle starts, the bay to park in, its time-mode limit, the intro camera poses,
/// what stands in the way, and the autopilot's route.
struct LevelData {
    std::string name;
    Pose spawn;
    /// Centre of the bay on the ground and its turn; the bay opens towards its local -Z.
    Pose goal;
    /// Width and length of the bay.
    engine::Vec2 goalSize{3, 5.5f};
    /// Where the spinning marker over the bay stands; kFinishMarkerHeight above the bay unless a level says.
    engine::Vec3 finishMarker{0, 0, 0};
    /// Time-mode limit in whole seconds, above 0.
    int timeLimit = 120;
    Pose playerCam;
    Pose parkCam;
    std::vector<Prop> props;
    AutopilotRoute autopilot;
};

/// The free-mode stand where the vehicles wait, and the gateway that sends the player to the next scene.
struct FreeModeData {
    Pose stand;
    Area gateway;
};

/// Everything the level scenes are built from.
struct LevelSet {
    std::vector<LevelData> levels;
    TrackData track1;
    TrackData track2;
    /// The obstacle set that comes with track 2.
    std::vector<Prop> obstacles;
    FreeModeData freeMode;
    /// Half the width and length of the walled ground.
    engine::Vec2 worldHalfSize{240, 120};
};

/// A spread of one kind of scenery over the ground around the tracks.
struct ScenerySpread {
    std::string kind;
    int count = 0;
    unsigned seed = 1;
    std::vector<engine::Color> colors;
    /// On the tracks' blocks, or in the band outside the walls.
    bool onBlocks = true;
};

/// The look of one level scene: what tells the two scenes of a pair apart.
struct SceneLook {
    std::string name;
    engine::Color sky = engine::Color::hex(0x87b6e0);
    engine::Color ground = engine::Color::hex(0x4f8a3c);
    /// The pattern of the open ground (grass, sand, snow, concrete).
    engine::Pattern groundPattern = engine::Pattern::Grass;
    engine::Color blocks = engine::Color::hex(0x5d9b48);
    engine::Color road = engine::Color::hex(0x3b3d40);
    /// Lamps and windows glow (night scenes).
    bool night = false;
    std::vector<ScenerySpread> scenery;
};

/// The level data of `engine`'s asset folder, read once per run and kept until the files change. A missing
/// or damaged file, or a damaged level, is logged and replaced by a plain stand-in, so a level scene always
/// builds.
const LevelSet& levelSet(engine::Engine& engine);
/// The look of a level scene by build index 1 to 6 (a stand-in for any other index or damaged data).
const SceneLook& sceneLook(engine::Engine& engine, int buildIndex);

}  // namespace game::levels
