#include "app/driver/autopilot_command.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/driver/automation_driver.h"
#include "game/data/preference_keys.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/scenes/level_data.h"
#include "game/scenes/long_vehicle_bay.h"
#include "platform/engine/collider.h"
#include "platform/vehicle/autopilot.h"
#include "platform/vehicle/reverser.h"

namespace app {
namespace {

using engine::Vec3;
using vehicle::VehicleController;

constexpr float kDefaultSeconds = 120.0f;
// Standing in the goal this long without the level completing means it does not count as parked.
constexpr float kSettleSeconds = 2.0f;

vehicle::TargetBox boxOf(const engine::GameObject& goal) {
    if (const auto* trigger = goal.getComponent<engine::BoxCollider>()) return vehicle::targetBoxOf(*trigger);
    return {goal.transform().position(), vehicle::TargetBox{}.halfExtents, goal.transform().eulerAngles().y};
}

vehicle::TargetBox stageBox(const game::levels::Pose& stage, const VehicleController& car) {
    // Room for the whole vehicle to stand in the bay it backs out of, however long it is.
    const Vec3 half = car.tuning.bodySize * 0.5f;
    return {
        stage.position, {std::max(2.0f, half.x + 0.75f), 2.0f, std::max(3.6f, half.z + 1.0f)}, stage.euler.y};
}

bool showing(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

/// One drive: forwards to the goal, or to the stage and then backwards into the goal.
class Drive {
public:
    Drive(AutomationDriver& driver, game::LevelManager& manager, VehicleController& car,
          const game::levels::AutopilotRoute& route, const engine::GameObject& goal)
        : driver_(driver), manager_(&manager), car_(&car), route_(route), goal_(boxOf(goal)) {
        forward_.emplace(car, route.route, route.stage ? stageBox(*route.stage, car) : goal_);
    }

    /// Drives frame by frame; empty when parked, else why not.
    std::optional<std::string> run(float seconds) {
        engine::Engine& engine = driver_.session().engine();
        const double started = engine.clock().time;
        // Counted in frames too, so that a frozen clock cannot keep the drive going for ever.
        long framesLeft = driver_.framesFor(seconds) * 2 + 120;
        while (true) {
            game::LevelManager* manager = manager_.get();
            if (!manager) return "the level was left";
            if (showing(manager->levcomptObj)) return std::nullopt;
            if (showing(manager->levFailedObj)) return "the level failed";
            if (!car_) return "the vehicle is gone";
            if (engine.clock().time - started >= seconds) return "out of time";
            if (--framesLeft < 0) return "the clock stands still";
            if (auto problem = steer()) return problem;
            driver_.stepFrames(1);
        }
    }

private:
    std::optional<std::string> steer() {
        if (reverse_) {
            reverse_->step();
            return settled(reverse_->parked());
        }
        forward_->step();
        if (forward_->failed()) return "stuck on the way";
        if (!forward_->parked() || route_.reverse.empty()) return settled(forward_->parked());
        forward_.reset();
        reverse_.emplace(*car_, route_.reverse, goal_);
        reverse_->step();
        return std::nullopt;
    }

    // The level completes a moment after the vehicle stands in the goal; standing there longer, it is not in.
    std::optional<std::string> settled(bool parked) {
        parkedFor_ = parked ? parkedFor_ + driver_.frameTime() : 0.0f;
        if (parkedFor_ > kSettleSeconds) return "stopped outside the goal";
        return std::nullopt;
    }

    AutomationDriver& driver_;
    engine::Ref<game::LevelManager> manager_;
    engine::Ref<VehicleController> car_;
    const game::levels::AutopilotRoute& route_;
    vehicle::TargetBox goal_;
    std::optional<vehicle::Autopilot> forward_;
    std::optional<vehicle::Reverser> reverse_;
    float parkedFor_ = 0.0f;
};

/// Why the autopilot cannot start here, or empty.
std::optional<std::string> cannotStart(game::LevelManager* manager, const game::Preferences& prefs) {
    if (!manager) return "not in a level scene";
    if (game::level::mode(prefs) == game::FreeMode) return "free mode has no goal";
    if (!manager->PlayerSrObj) return "no vehicle";
    if (!manager->isReadytoGo) return "the engine is not started";
    return std::nullopt;
}

void autopilot(AutomationDriver& driver, const AutomationDriver::Args& args) {
    float seconds = args.words.empty() ? kDefaultSeconds : floatArg(args, 0, "seconds");
    if (seconds <= 0) throw DriverError("expected seconds above 0");
    driver.framesFor(seconds);
    engine::Engine& engine = driver.session().engine();
    const game::Preferences prefs = game::context(engine).prefs();
    game::LevelManager* manager = game::LevelManager::StaticInstance(engine).get();
    std::optional<std::string> problem = cannotStart(manager, prefs);
    const int level = game::level::levelIndex(prefs);
    engine::GameObject* goal = nullptr;
    if (!problem) {
        goal = game::level::entry(manager->EndPos, level, "EndPos");
        if (!goal) problem = "the level has no goal";
    }
    if (!problem) {
        VehicleController& car = *manager->PlayerSrObj;
        const game::levels::LevelData played = game::levels::levelForVehicle(
            game::levels::levelSet(manager->engine()).levels[level], car.tuning.bodySize);
        problem = Drive(driver, *manager, car, played.autopilot, *goal).run(seconds);
    }
    driver.say(problem ? "autopilot failed " + *problem : "autopilot parked");
}

}  // namespace

void addLevelCommands(AutomationDriver& driver) {
    driver.addCommand("autopilot", {0, 1},
                      [&driver](const AutomationDriver::Args& args) { autopilot(driver, args); });
}

}  // namespace app
