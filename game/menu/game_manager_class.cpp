/*
 * Publishes the menu's operations and fields to the engine's class registry, pairing a text name
 * with a member pointer for each. describe() is the entry point and fills one builder in two
 * passes, operations first and then fields. The code holds no state and runs no menu logic.
 */
#include "game/menu/game_manager.h"

namespace game {

// Both helpers add to the same builder, so a member missing from both lists is not published by
// this class. The split only keeps the two long lists apart.
void GameManager::describe(engine::ClassBuilder<GameManager>& c) {
    describeOperations(c);
    describeFields(c);
}

// The text names are a contract with whatever looks an operation up by name. The compiler checks
// the member pointer but not the string, so renaming a method forces a change on the right while a
// stale or mistyped string on the left still builds. Keep unusual spellings such as "quietgame"
// unless every user of the name changes too.
void GameManager::describeOperations(engine::ClassBuilder<GameManager>& c) {
    c.op("HometoSelMenu", &GameManager::HometoSelMenu)
        .op("SeltoHomeMenu", &GameManager::SeltoHomeMenu)
        .op("SeltoLevelMenu", &GameManager::SeltoLevelMenu)
        .op("SeltoLevelMenuTIME", &GameManager::SeltoLevelMenuTIME)
        .op("SeltoModelMenu", &GameManager::SeltoModelMenu)
        .op("ModetoSelMenu", &GameManager::ModetoSelMenu)
        .op("LeveltoSelMenu", &GameManager::LeveltoSelMenu)
        .op("LevelTIMEtoSelMenu", &GameManager::LevelTIMEtoSelMenu)
        .op("GotoGarageMenu", &GameManager::GotoGarageMenu)
        .op("GaragetoBackMenu", &GameManager::GaragetoBackMenu)
        .op("OptionMenu", &GameManager::OptionMenu)
        .op("InfoMenu", &GameManager::InfoMenu)
        .op("CashStoreShow", &GameManager::CashStoreShow)
        .op("CashStoreHide", &GameManager::CashStoreHide)
        .op("ExitMenu", &GameManager::ExitMenu)
        .op("cancelMenu", &GameManager::cancelMenu)
        .op("quietgame", &GameManager::quietgame)
        .op("SetExitAds", &GameManager::SetExitAds)
        .op("SetMode", &GameManager::SetMode)
        .op("FreeMode", &GameManager::FreeMode)
        .op("LoadLevel", &GameManager::LoadLevel)
        .op("VehicleSel", &GameManager::VehicleSel)
        .op("RateClick", &GameManager::RateClick)
        .op("MoreApp", &GameManager::MoreApp)
        .op("showPrivacyMenu", &GameManager::showPrivacyMenu)
        .op("GameAds1", &GameManager::GameAds1)
        .op("GameAds2", &GameManager::GameAds2)
        .op("ShowMyAchievment", &GameManager::ShowMyAchievment);
}

// When a field is read decides when a value set from outside can matter. startingScore, xx and yy
// are used once in awake(), so they must be in place before it runs. The link fields are read at
// each click, so a later change takes effect at the next one.
void GameManager::describeFields(engine::ClassBuilder<GameManager>& c) {
    // Some of these are running state rather than settings: start() overwrites exitAdsObj and
    // UserName, switchPage() sets HomeMode, and SetExitAds() sets rang. A value placed in them
    // beforehand lasts only until then.
    c.field("startingScore", &GameManager::startingScore)
        .field("exitMenuObj", &GameManager::exitMenuObj)
        .field("cashStoreObj", &GameManager::cashStoreObj)
        .field("soundMenuObj", &GameManager::soundMenuObj)
        .field("MainMenuObj", &GameManager::MainMenuObj)
        .field("SelectionMenuObj", &GameManager::SelectionMenuObj)
        .field("ModeObj", &GameManager::ModeObj)
        .field("LevelPageObj", &GameManager::LevelPageObj)
        .field("LevelPageObjTIME", &GameManager::LevelPageObjTIME)
        .field("GarageObj", &GameManager::GarageObj)
        .field("TotalCoins", &GameManager::TotalCoins)
        .field("LevPageTxtTIME", &GameManager::LevPageTxtTIME)
        .field("ModeCoinsTxt", &GameManager::ModeCoinsTxt)
        .field("LevPageTxt", &GameManager::LevPageTxt)
        .field("FreeModeCoinsTxt", &GameManager::FreeModeCoinsTxt)
        .field("GarageCoinsTxt", &GameManager::GarageCoinsTxt)
        .field("tohideObjsBus2", &GameManager::tohideObjsBus2)
        .field("tohideObjsTruck", &GameManager::tohideObjsTruck)
        .field("Sel1", &GameManager::Sel1)
        .field("Sel2", &GameManager::Sel2)
        .field("Sel3", &GameManager::Sel3)
        .field("InfomenuObj", &GameManager::InfomenuObj)
        .field("UserName", &GameManager::UserName)
        .field("userTxtHome", &GameManager::userTxtHome)
        .field("userTxtSelection", &GameManager::userTxtSelection)
        .field("userTxtPlayMode", &GameManager::userTxtPlayMode)
        .field("profileSP", &GameManager::profileSP)
        .field("xx", &GameManager::xx)
        .field("yy", &GameManager::yy)
        .field("BgImg1", &GameManager::BgImg1)
        .field("BgImg2", &GameManager::BgImg2)
        .field("BgImg3", &GameManager::BgImg3)
        .field("BgImg4", &GameManager::BgImg4)
        .field("BgImg5", &GameManager::BgImg5)
        .field("exitAdsObj", &GameManager::exitAdsObj)
        .field("infovrTxt", &GameManager::infovrTxt)
        .field("noticeTxt", &GameManager::noticeTxt)
        .field("HomeMode", &GameManager::HomeMode)
        .field("rang", &GameManager::rang)
        .field("storeAppPrefix", &GameManager::storeAppPrefix)
        .field("moreAppUrl", &GameManager::moreAppUrl)
        .field("privacyUrl", &GameManager::privacyUrl)
        .field("promotedApp1Url", &GameManager::promotedApp1Url)
        .field("promotedApp2Url", &GameManager::promotedApp2Url);
}

}  // namespace game
