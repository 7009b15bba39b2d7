#include "game/level/vehicle_hooks.h"

#include "game/data/preference_keys.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/level/reverse_gear_sr.h"
#include "platform/store/preference_store.h"

namespace game {

namespace {
LevelManager* manager() {
    return LevelManager::StaticInstance.get();
}
}  // namespace

// Outside a level scene (the garage, test scenes) the vehicle drives freely.
bool GameLevelLink::isReadytoGo() {
    LevelManager* level = manager();
    return !level || level->isReadytoGo;
}

bool GameLevelLink::panelOpen() {
    LevelManager* level = manager();
    return level && level->panelOpen();
}

bool GameLevelLink::reverseGear() {
    return ReverseGearSR::isReverseGear;
}

engine::Transform* GameLevelLink::chosenVehicle() {
    LevelManager* level = manager();
    if (!level) return nullptr;
    engine::GameObject* car = level::entry(level->AllCars, store::prefs().getInt(keys::CarID), "AllCars");
    return car ? &car->transform() : nullptr;
}

std::optional<engine::Vec3> GameLevelLink::spawnPoint() {
    LevelManager* level = manager();
    if (!level) return std::nullopt;
    engine::GameObject* spawn = level::entry(level->PlayerPos, level::levelIndex(), "PlayerPos");
    if (!spawn) return std::nullopt;
    return spawn->transform().position();
}

void installVehicleHooks() {
    static GameLevelLink link;
    vehicle::setLevelLink(&link);
}

}  // namespace game
