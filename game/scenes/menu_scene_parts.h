#pragma once

#include <array>
#include <vector>

#include "game/menu/game_manager.h"
#include "platform/engine/mesh_renderer.h"

namespace game {
class GarageCamera;
}

namespace game::menu_scene {

/// Vehicles of the vehicle list: 0 car, 1 bus, 2 truck, then three more cars (the level scenes' order).
inline constexpr int kListVehicles = 6;

/// What the 3D part of the menu hands to the panels.
struct World {
    GarageCamera* garageCamera = nullptr;
    /// Body material of each vehicle, by vehicle index; the colour buttons repaint them.
    std::vector<engine::MaterialRef> bodies;
    /// The vehicle list's models (inactive), by vehicle index.
    std::vector<engine::Ref<engine::GameObject>> models;
    /// Where the vehicle list shows its model.
    engine::GameObject* showPoint = nullptr;
};

/// The garage with car, bus and truck on their stands and its camera, and the vehicle list's showroom.
World buildWorld(engine::Engine& engine);
/// The home page (shown when the menu opens).
void buildHomePage(GameManager& menu, engine::GameObject* canvas);
/// The selection page with the vehicle list and the mode buttons.
void buildSelectionPage(GameManager& menu, engine::GameObject* canvas, const World& world);
/// The free-mode page.
void buildModePage(GameManager& menu, engine::GameObject* canvas);
/// The normal-mode and time-mode level pages.
void buildLevelPages(GameManager& menu, engine::GameObject* canvas, engine::GameObject* loadingPanel);
/// The garage overlay: vehicle buttons with price tags, locks and marks, stations and colours.
void buildGarageOverlay(GameManager& menu, engine::GameObject* canvas, const World& world);
/// The cash store, the settings, the information overlay and the exit prompt.
void buildOverlays(GameManager& menu, engine::GameObject* canvas);
/// The start-up splash and the ad-consent question, over everything else of the menu.
void buildAdPrompts(engine::GameObject* canvas);
/// The promotion cache (kept from the run's first menu) and the exit-ads component, its settings from the
/// run's server, showing its pictures on `pictures`.
void buildExitAds(const std::array<engine::Image*, Exit_Ads::kPromotions>& pictures);
/// The loading panel on its own top canvas, hidden.
engine::GameObject* buildLoadingPanel();

}  // namespace game::menu_scene
