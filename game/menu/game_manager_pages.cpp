#include "game/ads/ad_mob_manager.h"
#include "game/ads/chart_ads.h"
#include "game/ads/facebook_ad_manager_int.h"
#include "game/ads/unity_video_ads.h"
#include "game/data/sound_controller.h"
#include "game/menu/game_manager.h"
#include "game/menu/instance_call.h"
#include "game/menu/panel_steps.h"

namespace game {
namespace {

void interstitial() {
    callInstance(&FacebookAdManagerInt::ShowInterstitial);
}
void clickSound() {
    SoundController::play(&SoundController::PlayButtonClickSound);
}
void backSound() {
    SoundController::play(&SoundController::playBackSound);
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
    interstitial();
    leave(homeAnim, MainMenuObj);
    enter(SelectionMenuObj, carSelAnim);
    HomeMode = MenuMode::CarSelection;
    clickSound();
    callInstance(&adMobManager::ShowInterAdPlay);
}

void GameManager::SeltoHomeMenu() {
    interstitial();
    leave(carSelAnim, SelectionMenuObj);
    enter(MainMenuObj, homeAnim);
    HomeMode = MenuMode::MainMenu;
    backSound();
}

void GameManager::SeltoLevelMenu() {
    leave(carSelAnim, SelectionMenuObj);
    enter(LevelPageObj, levelAnim);
    HomeMode = MenuMode::LevelSelection;
    clickSound();
}

void GameManager::SeltoLevelMenuTIME() {
    leave(carSelAnim, SelectionMenuObj);
    enter(LevelPageObjTIME, levelAnimTIME);
    HomeMode = MenuMode::LevelSelection;
    clickSound();
}

void GameManager::SeltoModelMenu() {
    leave(carSelAnim, SelectionMenuObj);
    // The last mode animation is not replayed on entry.
    enter(ModeObj, modeAnim.empty() ? AnimList{} : AnimList(modeAnim.begin(), modeAnim.end() - 1));
    HomeMode = MenuMode::ModeSelection;
    clickSound();
}

void GameManager::ModetoSelMenu() {
    leave(modeAnim, ModeObj);
    enter(SelectionMenuObj, carSelAnim);
    HomeMode = MenuMode::CarSelection;
    clickSound();
}

void GameManager::LeveltoSelMenu() {
    leave(levelAnim, LevelPageObj);
    enter(SelectionMenuObj, carSelAnim);
    backSound();
    callInstance(&chart_Ads::ShowAds);
    HomeMode = MenuMode::CarSelection;
}

void GameManager::LevelTIMEtoSelMenu() {
    leave(levelAnimTIME, LevelPageObjTIME);
    enter(SelectionMenuObj, carSelAnim);
    backSound();
    callInstance(&chart_Ads::ShowAds);
    HomeMode = MenuMode::CarSelection;
}

void GameManager::GotoGarageMenu() {
    interstitial();
    enter(GarageObj, GarageAnim);
    clickSound();
}

void GameManager::GaragetoBackMenu() {
    interstitial();
    leave(GarageAnim, GarageObj);
    backSound();
}

void GameManager::OptionMenu() {
    interstitial();
    if (soundMenuObj) {
        if (soundMenuObj->activeSelf())
            leave({soundAnim}, soundMenuObj);
        else
            enter(soundMenuObj, {soundAnim});
    }
    clickSound();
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
    clickSound();
}

void GameManager::CashStoreHide() {
    leave({cashStoreAnim}, cashStoreObj);
    backSound();
}

void GameManager::ExitMenu() {
    interstitial();
    if (exitMenuObj) {
        SetExitAds();
        enter(exitMenuObj, {exitAnim});
        panels::setActive(MainMenuObj, false);
    }
    clickSound();
}

void GameManager::cancelMenu() {
    if (exitMenuObj) {
        leave({exitAnim}, exitMenuObj);
        panels::setActive(MainMenuObj, true);
    }
    backSound();
    callInstance(&UnityVideoAds::ShowRewardedVideo);
}

}  // namespace game
