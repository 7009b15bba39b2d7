/*
 * Picks the ad unit for a request from the identifiers the identity object holds at that moment. A
 * list function gathers pointers to five of its fields, drawnUnit draws one and unitOf reads a
 * single named field; both give an empty string when there is no identity object.
 */
#include "game/ads/ad_units.h"

#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"

namespace game {

UnitChoice admobInterstitialUnits(const ServerDataManager& ids) {
    return {&ids.AdmobIntId1, &ids.AdmobIntId2, &ids.AdmobIntId3, &ids.AdmobIntId4, &ids.AdmobIntId5};
}

UnitChoice adxInterstitialUnits(const ServerDataManager& ids) {
    return {&ids.AdxInt1, &ids.AdxInt2, &ids.AdxInt3, &ids.AdxInt4, &ids.AdxInt5};
}

UnitChoice adxVideoUnits(const ServerDataManager& ids) {
    return {&ids.Adxvdo1, &ids.Adxvdo2, &ids.Adxvdo3, &ids.Adxvdo4, &ids.Adxvdo5};
}

// The engine's one generator: a generator made afresh with its default seed for every request would draw the
// same unit every time.
std::string drawnUnit(engine::Engine& engine, UnitList units) {
    ServerDataManager* ids = ServerDataManager::Instance(engine).get();
    if (!ids) return {};
    const UnitChoice choice = units(*ids);
    // The upper bound has to be exclusive, as five units leave only indexes 0 to 4 valid.
    // Returning by value copies the string, so the result doesn't depend on the identity object
    // staying alive.
    return *choice[static_cast<size_t>(engine::random::range(0, static_cast<int>(choice.size())))];
}

std::string unitOf(engine::Engine& engine, UnitField field) {
    ServerDataManager* ids = ServerDataManager::Instance(engine).get();
    return ids ? ids->*field : std::string();
}

std::string admobVideoUnit(engine::Engine& engine) {
    return unitOf(engine, &ServerDataManager::AdmobVideoId1);
}

std::string adxVideoUnit(engine::Engine& engine) {
    return drawnUnit(engine, &adxVideoUnits);
}

bool online(engine::Engine& engine) {
    return engine.device().reachability() != engine::Reachability::NotReachable;
}

}  // namespace game
