#include "game/menu/game_manager.h"

#include "game/ads/chart_ads.h"
#include "game/data/first_run.h"
#include "game/data/preference_keys.h"
#include "game/level/level_manager.h"
#include "game/menu/instance_call.h"
#include "game/menu/panel_steps.h"
#include "platform/engine/audio.h"
#include "platform/engine/camera.h"
#include "platform/engine/device.h"
#include "platform/engine/input.h"
#include "platform/services/game_services.h"
#include "platform/store/preference_store.h"

namespace game {

PARKING_REGISTER_CLASS(GameManager);

void GameManager::awake() {
    engine::Engine& engine = engine::Engine::current();
    engine.device().setScreenSize(xx, yy);
    if (engine::Camera* camera = engine::Camera::main()) camera->aspect = 1.7777778f;
    runFirstRunBlock(startingScore);
    engine.audio().setPaused(false);
}

void GameManager::start() {
    showCoins();
    exitAdsObj = engine::Engine::current().findObjectOfType<Exit_Ads>(true);
    LevelManager::isFromLevelComptNext = false;
    LevelManager::isFromLevelComptRetry = false;
    panels::setText(infovrTxt, std::string(engine::Device::kAppVersion) + " Version");
    if (LevelManager::isFromLevelComptHome) {
        callInstance(&chart_Ads::ShowAds);
        LevelManager::isFromLevelComptHome = false;
    }
    signIn();
    const std::string stored = store::prefs().getString(keys::name);
    UserName = stored.empty() ? std::string(kGuestName) : stored;
    showName(UserName);
    showSelectionMarks();
    if (store::prefs().getInt(keys::BusBuy) == 1) panels::setActive(tohideObjsBus2, false);
    if (store::prefs().getInt(keys::TruckBuy) == 1) panels::setActive(tohideObjsTruck, false);
}

void GameManager::update() {
    if (engine::Engine::current().input().getKeyUp(engine::Key::Escape)) answerBackKey();
    showCoins();
    if (!services::authenticated()) {
        UserName = std::string(kGuestName);
        for (const ImageRef& image : {profileIMG, profileIMG2, profileIMG3})
            if (image) image->sprite = profileSP;
    }
    showName(UserName);
}

void GameManager::answerBackKey() {
    using Op = void (GameManager::*)();
    // The first open panel in this order is the one the back key closes.
    const std::pair<const ObjectRef*, Op> order[] = {
        {&cashStoreObj, &GameManager::CashStoreHide},
        {&soundMenuObj, &GameManager::OptionMenu},
        {&exitMenuObj, &GameManager::cancelMenu},
        {&InfomenuObj, &GameManager::InfoMenu},
        {&GarageObj, &GameManager::GaragetoBackMenu},
        {&SelectionMenuObj, &GameManager::SeltoHomeMenu},
        {&ModeObj, &GameManager::ModetoSelMenu},
        {&LevelPageObj, &GameManager::LeveltoSelMenu},
        {&LevelPageObjTIME, &GameManager::LevelTIMEtoSelMenu},
    };
    for (const auto& [panel, op] : order) {
        if (panels::isActive(*panel)) return (this->*op)();
    }
    panels::setActive(exitMenuObj, true);
    panels::restart(exitAnim);
    panels::setActive(MainMenuObj, false);
}

void GameManager::showCoins() {
    const std::string coins = std::to_string(store::prefs().getInt(keys::Tcoins));
    for (const TextRef& text : {TotalCoins, ModeCoinsTxt, LevPageTxt, FreeModeCoinsTxt, GarageCoinsTxt})
        panels::setText(text, coins);
}

void GameManager::showName(const std::string& name) {
    for (const TextRef& text : {userTxtHome, userTxtSelection, userTxtPlayMode}) panels::setText(text, name);
}

void GameManager::signIn() {
    // The answer can come after the menu has gone; it then has nobody to tell.
    engine::Ref<GameManager> self(this);
    services::authenticate([self](bool) {
        if (GameManager* menu = self.get()) menu->onSignedIn();
    });
}

void GameManager::onSignedIn() {
    const std::string name = services::userName();
    showName(name);
    store::prefs().setString(keys::name, name);
    UserName = store::prefs().getString(keys::name);
}

}  // namespace game
