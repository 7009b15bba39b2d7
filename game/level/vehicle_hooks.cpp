/*
 * Answers the vehicle package's questions about the level by looking up the level manager, the
 * preferences and the run flags anew on each call, so the link holds no level state of its own.
 * Without a level manager there is no open panel, chosen vehicle or spawn point.
 */
#include "game/level/vehicle_hooks.h"

#include "game/data/control_scheme.h"
#include "game/data/preference_keys.h"
#include "game/data/run_context.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"

namespace game {

// Outside a level scene (the garage, test scenes) the vehicle drives freely.
bool GameLevelLink::isReadytoGo() {
    LevelManager* level = LevelManager::StaticInstance(engine_).get();
    return !level || level->isReadytoGo;
}

bool GameLevelLink::panelOpen() {
    LevelManager* level = LevelManager::StaticInstance(engine_).get();
    return level && level->panelOpen();
}

bool GameLevelLink::reverseGear() {
    return context(engine_).flags.isReverseGear;
}

engine::Transform* GameLevelLink::chosenVehicle() {
    LevelManager* level = LevelManager::StaticInstance(engine_).get();
    if (!level) return nullptr;
    const int chosen = context(engine_).prefs().get(keys::CarID);
    engine::GameObject* car = level::entry(level->AllCars, chosen, "AllCars");
    return car ? &car->transform() : nullptr;
}

std::optional<engine::Vec3> GameLevelLink::spawnPoint() {
    LevelManager* level = LevelManager::StaticInstance(engine_).get();
    if (!level) return std::nullopt;
    // The spawn point goes by the level's index, whereas the vehicle goes by the stored "CarID".
    const int index = level::levelIndex(context(engine_).prefs());
    engine::GameObject* spawn = level::entry(level->PlayerPos, index, "PlayerPos");
    if (!spawn) return std::nullopt;
    return spawn->transform().position();
}

std::optional<vehicle::SteeringInput> GameLevelLink::steeringInput() {
    return steeringInputOf(context(engine_).prefs().get(keys::controll));
}

void installVehicleHooks(engine::Engine& engine) {
    RunContext& run = context(engine);
    // The run context must own the link before it is installed, because the vehicle package
    // receives only a raw pointer.
    run.vehicleLink = std::make_unique<GameLevelLink>(engine);
    vehicle::setLevelLink(engine, run.vehicleLink.get());
}

}  // namespace game
