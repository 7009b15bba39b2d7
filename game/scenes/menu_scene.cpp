/*
 * Assembles the menu scene in dependency order. The ad, online and sound objects come first, then
 * the 3D world and the GameManager, and last the panels, which receive the GameManager to fill in
 * its fields and call its methods. The world and the loading panel are made before the builders
 * that take them as arguments.
 */
#include "game/scenes/menu_scene.h"

#include "game/ads/ad_objects.h"
#include "game/data/sound_setup.h"
#include "game/menu/game_manager.h"
#include "game/scenes/menu_scene_parts.h"
#include "game/scenes/online_services.h"
#include "platform/engine/sprites.h"
#include "platform/engine/ui_builder.h"

namespace game {

void buildMenuScene(engine::Engine& engine) {
    ensureAdObjects(engine);
    ensureOnlineServices(engine);
    createSoundController();
    const menu_scene::World world = menu_scene::buildWorld(engine);
    engine::GameObject* controller = engine::GameObject::create("GameManager");
    auto* menu = controller->addComponent<GameManager>();
    menu->profileSP = engine::SpriteName::Avatar;
    menu->moreAppUrl = "market://dev?id=ParkingDrive3DGames";
    menu->privacyUrl = "https://parkingdrive3d.example.com/privacy";
    // These two links also stand as the first two entries of the exit prompt's promotion table, so
    // a change here needs the same change there.
    menu->promotedApp1Url = "market://details?id=com.parkingdrive3d.citybus";
    menu->promotedApp2Url = "market://details?id=com.parkingdrive3d.truckyard";

    engine::GameObject* loadingPanel = menu_scene::buildLoadingPanel();
    // The canvas numbers set the layering: pages at 0, overlays at 10 and ad prompts at 20, with
    // the loading canvas above them at 50.
    engine::GameObject* pages = engine::ui::canvas("MenuCanvas", 0);
    menu_scene::buildHomePage(*menu, pages);
    menu_scene::buildSelectionPage(*menu, pages, world);
    menu_scene::buildModePage(*menu, pages);
    menu_scene::buildLevelPages(*menu, pages, loadingPanel);
    engine::GameObject* overlays = engine::ui::canvas("OverlayCanvas", 10);
    menu_scene::buildGarageOverlay(*menu, overlays, world);
    menu_scene::buildOverlays(*menu, overlays);
    menu_scene::buildAdPrompts(engine::ui::canvas("AdPromptCanvas", 20));
    addRewardedWrappers();
}

}  // namespace game
