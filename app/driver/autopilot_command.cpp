#include "app/driver/autopilot_command.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/driver/automation_driver.h"
#include "game/data/preference_keys.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/scenes/level_data.h"
#include "platform/engine/collider.h"
#include "platform/vehicle/autopilot.h"

namespace app {
namespace {

using engine::Vec3;
using vehicle::VehicleController;

constexpr float kDefaultSeconds = 120.0f;
// Backing speeds, km/h: on the way and over the last metres.
constexpr float kReverseSpeed = 5.0f;
constexpr float kReverseFinalSpeed = 3.0f;

/// Backs a vehicle along way-points on its brake pedal (which drives backwards once it stands), the tail
/// steered towards each point in turn. Holds the vehicle's external-input flag while it lives.
class Reverser {
public:
    Reverser(VehicleController& car, std::vector<Vec3> points) : car_(&car), points_(std::move(points)) {
        car.externalInput = true;
    }
    ~Reverser() {
        if (VehicleController* car = car_.get()) {
            car->externalInput = false;
            car->throttleInput = car->brakeInput = car->steerInput = car->handbrakeInput = 0.0f;
        }
    }
    Reverser(const Reverser&) = delete;
    Reverser& operator=(const Reverser&) = delete;

    void step() {
        VehicleController* car = car_.get();
        if (!car || points_.empty()) return;
        Vec3 position = car->transform().position();
        if (next_ + 1 < points_.size() && flatDistance(position, points_[next_]) < 1.5f) ++next_;
        Vec3 local = glm::inverse(car->transform().rotation()) * (points_[next_] - position);
        // The tail leads: the angle is taken from straight back, and a wheel turned right swings it right.
        float alpha = std::atan2(local.x, -local.z);
        float distance = std::max(std::hypot(local.x, local.z), 1.0f);
        float wheel = glm::degrees(std::atan(2.0f * car->tuning.wheelbase * std::sin(alpha) / distance));
        car->steerInput = std::clamp(wheel / car->tuning.steeringLock, -1.0f, 1.0f);
        float wanted = next_ + 1 == points_.size() ? kReverseFinalSpeed : kReverseSpeed;
        float backwards = -car->forwardSpeed() * 3.6f;
        car->throttleInput = car->handbrakeInput = 0.0f;
        car->brakeInput =
            backwards < wanted ? std::clamp(0.3f + (wanted - backwards) * 0.15f, 0.0f, 1.0f) : 0.0f;
    }

private:
    static float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

    engine::Ref<VehicleController> car_;
    std::vector<Vec3> points_;
    size_t next_ = 0;
};

vehicle::TargetBox boxOf(const engine::GameObject& goal) {
    vehicle::TargetBox box;
    box.center = goal.transform().position();
    box.yaw = goal.transform().eulerAngles().y;
    if (const auto* trigger = goal.getComponent<engine::BoxCollider>())
        box.halfExtents = trigger->size * 0.5f;
    return box;
}

vehicle::TargetBox stageBox(const game::levels::Pose& stage) {
    // Room for the whole vehicle to stand in the bay it backs out of.
    return {stage.position, {2.0f, 2.0f, 3.6f}, stage.euler.y};
}

bool showing(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

/// One drive: forwards to the goal, or to the stage and then backwards into the goal.
class Drive {
public:
    Drive(AutomationDriver& driver, game::LevelManager& manager, VehicleController& car,
          const game::levels::AutopilotRoute& route, const engine::GameObject& goal)
        : driver_(driver), manager_(&manager), car_(&car), route_(route) {
        forward_.emplace(car, route.route, route.stage ? stageBox(*route.stage) : boxOf(goal));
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
            return std::nullopt;
        }
        forward_->step();
        if (forward_->failed()) return "stuck on the way";
        if (!forward_->parked()) return std::nullopt;
        if (route_.reverse.empty()) return "stopped outside the goal";
        forward_.reset();
        reverse_.emplace(*car_, route_.reverse);
        reverse_->step();
        return std::nullopt;
    }

    AutomationDriver& driver_;
    engine::Ref<game::LevelManager> manager_;
    engine::Ref<VehicleController> car_;
    const game::levels::AutopilotRoute& route_;
    std::optional<vehicle::Autopilot> forward_;
    std::optional<Reverser> reverse_;
};

/// Why the autopilot cannot start here, or empty.
std::optional<std::string> cannotStart(game::LevelManager* manager) {
    if (!manager) return "not in a level scene";
    if (game::level::mode() == game::FreeMode) return "free mode has no goal";
    if (!manager->PlayerSrObj) return "no vehicle";
    if (!manager->isReadytoGo) return "the engine is not started";
    return std::nullopt;
}

void autopilot(AutomationDriver& driver, const AutomationDriver::Args& args) {
    float seconds = args.words.empty() ? kDefaultSeconds : floatArg(args, 0, "seconds");
    if (seconds <= 0) throw DriverError("expected seconds above 0");
    driver.framesFor(seconds);
    game::LevelManager* manager = game::LevelManager::StaticInstance.get();
    std::optional<std::string> problem = cannotStart(manager);
    const int level = game::level::levelIndex();
    engine::GameObject* goal = nullptr;
    if (!problem) {
        goal = game::level::entry(manager->EndPos, level, "EndPos");
        if (!goal) problem = "the level has no goal";
    }
    if (!problem) {
        const game::levels::AutopilotRoute& route = game::levels::levelSet().levels[level].autopilot;
        problem = Drive(driver, *manager, *manager->PlayerSrObj, route, *goal).run(seconds);
    }
    driver.say(problem ? "autopilot failed " + *problem : "autopilot parked");
}

}  // namespace

void addLevelCommands(AutomationDriver& driver) {
    driver.addCommand("autopilot", {0, 1},
                      [&driver](const AutomationDriver::Args& args) { autopilot(driver, args); });
}

}  // namespace app
