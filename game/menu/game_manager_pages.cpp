#include "game/ads/ad_mob_manager.h"
#include "game/ads/chart_ads.h"
#include "game/ads/facebook_ad_manager_int.h"
#include "game/ads/unity_video_ads.h"
#include "game/data/run_context.h"
#include "game/data/sound_controller.h"
#include "game/menu/game_manager.h"
#include "game/menu/panel_steps.h"

namespace game {
namespace {

void interstitial(engine::Engine& engine) {
    callInstance(engine, &FacebookAdManagerInt::ShowInterstitial);
}
void clickSound(engine::Engine& engine) {
    callInstance(engine, &SoundController::PlayButtonClickSound);
}
void backSound(engine::Engine& engine) {
    callInstance(engine, &SoundController::playBackSound);
}

}  // namespace

void GameManager::leave(const AnimList& anims, const ObjectRef& panel) {
    panels::playBackwards(anims);
    panels::setActive(panel, false);
}

void GameManager::enter(const ObjectRef& panel, const AnimList& anims) {
    panels::setActive(panel, true);
    panels::restart(anims);
}

void GameManager::HometoSelMenu() {
    interstitial(engine());
    leave(homeAnim, MainMenuObj);
    enter(SelectionMenuObj, carSelAnim);
    HomeMode = MenuMode::CarSelection;
    clickSound(engine());
    callInstance(engine(), &adMobManager::ShowInterAdPlay);
}

void GameManager::SeltoHomeMenu() {
    interstitial(engine());
    leave(carSelAnim, SelectionMenuObj);
    enter(MainMenuObj, homeAnim);
    HomeMode = MenuMode::MainMenu;
    backSound(engine());
}

void GameManager::SeltoLevelMenu() {
    leave(carSelAnim, SelectionMenuObj);
    enter(LevelPageObj, levelAnim);
    HomeMode = MenuMode::LevelSelection;
    clickSound(engine());
}

void GameManager::SeltoLevelMenuTIME() {
    leave(carSelAnim, SelectionMenuObj);
    enter(LevelPageObjTIME, levelAnimTIME);
    HomeMode = MenuMode::LevelSelection;
    clickSound(engine());
}

void GameManager::SeltoModelMenu() {
    leave(carSelAnim, SelectionMenuObj);
    // The last mode animation is not replayed on entry.
    enter(ModeObj, modeAnim.empty() ? AnimList{} : AnimList(modeAnim.begin(), modeAnim.end() - 1));
    HomeMode = MenuMode::ModeSelection;
    clickSound(engine());
}

void GameManager::ModetoSelMenu() {
    leave(modeAnim, ModeObj);
    enter(SelectionMenuObj, carSelAnim);
    HomeMode = MenuMode::CarSelection;
    clickSound(engine());
}

void GameManager::LeveltoSelMenu() {
    leave(levelAnim, LevelPageObj);
    enter(SelectionMenuObj, carSelAnim);
    backSound(engine());
    callInstance(engine(), &chart_Ads::ShowAds);
    HomeMode = MenuMode::CarSelection;
}

void GameManager::LevelTIMEtoSelMenu() {
    leave(levelAnimTIME, LevelPageObjTIME);
    enter(SelectionMenuObj, carSelAnim);
    backSound(engine());
    callInstance(engine(), &chart_Ads::ShowAds);
    HomeMode = MenuMode::CarSelection;
}

void GameManager::GotoGarageMenu() {
    interstitial(engine());
    // The garage is drawn alone: the page it opens over is put away until it closes.
    for (const ObjectRef* page :
         {&MainMenuObj, &SelectionMenuObj, &ModeObj, &LevelPageObj, &LevelPageObjTIME})
        if (panels::isActive(*page)) {
            pageUnderGarage_ = *page;
            panels::setActive(*page, false);
        }
    enter(GarageObj, GarageAnim);
    clickSound(engine());
}

void GameManager::GaragetoBackMenu() {
    interstitial(engine());
    leave(GarageAnim, GarageObj);
    panels::setActive(pageUnderGarage_, true);
    pageUnderGarage_ = {};
    backSound(engine());
}

void GameManager::OptionMenu() {
    interstitial(engine());
    if (soundMenuObj) {
        if (soundMenuObj->activeSelf())
            leave({soundAnim}, soundMenuObj);
        else
            enter(soundMenuObj, {soundAnim});
    }
    clickSound(engine());
}

void GameManager::InfoMenu() {
    if (!InfomenuObj) return;
    if (InfomenuObj->activeSelf())
        leave({infoMenuAnim}, InfomenuObj);
    else
        enter(InfomenuObj, {infoMenuAnim});
}

void GameManager::CashStoreShow() {
    enter(cashStoreObj, {cashStoreAnim});
    clickSound(engine());
}

void GameManager::CashStoreHide() {
    leave({cashStoreAnim}, cashStoreObj);
    backSound(engine());
}

void GameManager::ExitMenu() {
    interstitial(engine());
    if (exitMenuObj) {
        SetExitAds();
        enter(exitMenuObj, {exitAnim});
        panels::setActive(MainMenuObj, false);
    }
    clickSound(engine());
}

void GameManager::cancelMenu() {
    if (exitMenuObj) {
        leave({exitAnim}, exitMenuObj);
        panels::setActive(MainMenuObj, true);
    }
    backSound(engine());
    callInstance(engine(), &UnityVideoAds::ShowRewardedVideo);
}

}  // namespace game
