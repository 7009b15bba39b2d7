#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "game/data/online_settings.h"
#include "game/data/pref.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/services/game_services.h"
#include "platform/vehicle/level_link.h"

namespace game {

/// What one scene tells the next: the level controller's messages to the scene after it and the reverse
/// flag the vehicle reads.
struct SessionFlags {
    /// Retries without the level-complete panel since the last Chartboost placement.
    int counter = 0;
    /// Retries from the pause panel since the last Chartboost placement.
    int counter1 = 0;
    /// The level was left through the level-complete panel: next shows an interstitial on arrival, retry the
    /// Chartboost placement; home tells the menu.
    bool isFromLevelComptNext = false;
    bool isFromLevelComptRetry = false;
    bool isFromLevelComptHome = false;
    /// The accelerator drives backwards while it is set.
    bool isReverseGear = false;
    /// The menu's start-up splash is done for this run.
    bool startup = false;
};

/// Everything one run of the game shares across its scenes: the preferences, the game services, the single
/// instances (the level controller, the sound player, the ad entry points) and the session's flags. One per
/// engine, made on first use, so a fresh engine is a fresh run.
class RunContext : public engine::System {
public:
    explicit RunContext(engine::Engine& engine) : engine_(engine) {}

    /// The installed preference store, typed.
    Preferences prefs() const { return Preferences(store::prefs()); }
    /// The game-services client installed in this run's engine.
    services::GameServices& services() const { return services::client(engine_); }
    SessionFlags flags;
    /// Where the online services are (the command line, the environment or the settings file said so).
    OnlineSettings online;
    /// The colour the garage's buttons painted each vehicle in this run, by vehicle index: the levels paint
    /// it so too. It is not stored, so a new run starts with every vehicle in its own colour.
    std::map<int, engine::Color> vehiclePaint;
    /// The game's answers to the vehicle package, installed in this run's engine.
    std::unique_ptr<vehicle::LevelLink> vehicleLink;

    /// The single instance of T (`LevelManager.StaticInstance`, `SoundController.Static`, the ad wrappers'
    /// `Instance`); empty until one registers.
    /// `Tag` names a second reference to the same class when one is wanted (a class's first and its latest).
    template <class T, class Tag = T>
    engine::Ref<T>& instance() {
        std::shared_ptr<void>& slot = instances_[std::type_index(typeid(Tag))];
        if (!slot) slot = std::make_shared<engine::Ref<T>>();
        return *static_cast<engine::Ref<T>*>(slot.get());
    }

private:
    engine::Engine& engine_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> instances_;
};

/// The run context of `engine`.
inline RunContext& context(engine::Engine& engine) {
    return engine.service<RunContext>();
}

/// The class whose instance serves an operation of T: T itself, or the class a shared base (a template of
/// twins) names as `Instanced`.
template <class T>
struct InstancedClass {
    using type = T;
};
template <class T>
requires requires {
    typename T::Instanced;
}
struct InstancedClass<T> {
    using type = typename T::Instanced;
};

/// Calls an operation on the single instance of T, if there is one; callers carry on either way. An
/// operation of a twins' template (`&AdmobInt::ShowAd`) is called on the instance of the class it names.
template <class T>
void callInstance(engine::Engine& engine, void (T::*op)()) {
    using Owner = typename InstancedClass<T>::type;
    if (Owner* self = context(engine).instance<Owner>().get()) (self->*op)();
}

}  // namespace game
