#pragma once

#include <array>
#include <string>

#include "game/ads/server_data_manager.h"

namespace engine {
class Engine;
}

namespace game {

/// Five ad units a wrapper draws one from per request (the identity object's own fields).
using UnitChoice = std::array<const std::string*, 5>;

// The identifier lists of the wrappers, read from ServerDataManager.Instance at each request.
UnitChoice admobInterstitialUnits(const ServerDataManager& ids);
UnitChoice adxInterstitialUnits(const ServerDataManager& ids);
UnitChoice adxVideoUnits(const ServerDataManager& ids);

using UnitList = UnitChoice (*)(const ServerDataManager&);
using UnitField = std::string ServerDataManager::*;

/// One of the five units of the list as the identity object holds them now, drawn uniformly; empty without an
/// identity object.
std::string drawnUnit(engine::Engine& engine, UnitList units);
/// One identifier as the identity object holds it now; empty without one.
std::string unitOf(engine::Engine& engine, UnitField field);
/// The rewarded unit of the AdMob wrappers, and one of the five AdX rewarded units drawn.
std::string admobVideoUnit(engine::Engine& engine);
std::string adxVideoUnit(engine::Engine& engine);
using UnitSource = std::string (*)(engine::Engine&);

/// The device reports any kind of internet reachability.
bool online(engine::Engine& engine);

}  // namespace game
