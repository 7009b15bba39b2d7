/*
 * Runs the menu from creation to each frame. awake() sets up the display and the stored first-run
 * values, start() fills the texts and asks for a sign-in, and update() answers the back key and
 * redraws coins, name and notice. Coins are read from the preference store, so code that changes
 * them needs no redraw call. The sign-in answers through a callback, which stores the name and
 * puts it in UserName for update() to draw.
 */
#include "game/menu/game_manager.h"

#include "game/ads/chart_ads.h"
#include "game/data/first_run.h"
#include "game/data/preference_keys.h"
#include "game/data/run_context.h"
#include "game/menu/panel_steps.h"
#include "game/menu/vehicle_ownership.h"
#include "platform/engine/audio.h"
#include "platform/engine/camera.h"
#include "platform/engine/device.h"
#include "platform/engine/input.h"
#include "platform/services/game_services.h"

namespace game {

PARKING_REGISTER_CLASS(GameManager);

void GameManager::awake() {
    engine::Engine& engine = this->engine();
    // xx and yy are read once, here, so a later change to them does not resize the screen. The
    // aspect below is 16:9, which matches the defaults: 1280 / 720 = 1.7777778.
    engine.device().setScreenSize(xx, yy);
    if (engine::Camera* camera = engine::Camera::main()) camera->aspect = 1.7777778f;
    runFirstRunBlock(prefs(), startingScore);
    engine.audio().setPaused(false);
}

void GameManager::start() {
    showCoins();
    exitAdsObj = engine().findObjectOfType<Exit_Ads>(true);
    SessionFlags& session = context(engine()).flags;
    session.isFromLevelComptNext = false;
    session.isFromLevelComptRetry = false;
    panels::setText(infovrTxt, std::string(engine::Device::kAppVersion) + " Version");
    // The flag is cleared once it is used, so one return from a level to the menu shows one ad.
    if (session.isFromLevelComptHome) {
        callInstance(engine(), &chart_Ads::ShowAds);
        session.isFromLevelComptHome = false;
    }
    signIn();
    const Preferences prefs = this->prefs();
    // An empty stored name means that none has been saved yet, and the guest name stands in for
    // it.
    const std::string stored = prefs.get(keys::name);
    UserName = stored.empty() ? std::string(kGuestName) : stored;
    showName(UserName);
    showSelectionMarks();
    if (vehicleOwned(prefs, static_cast<int>(VehicleType::Bus))) panels::setActive(tohideObjsBus2, false);
    if (vehicleOwned(prefs, static_cast<int>(VehicleType::Truck))) panels::setActive(tohideObjsTruck, false);
}

void GameManager::update() {
    if (engine().input().getKeyUp(engine::Key::Escape)) answerBackKey();
    showCoins();
    // Checked every frame, so a sign-out while the menu is open brings back the guest name and
    // picture. The stored name is left as it is.
    if (!context(engine()).services().authenticated()) {
        UserName = std::string(kGuestName);
        for (const ImageRef& image : {profileIMG, profileIMG2, profileIMG3})
            if (image) image->sprite = profileSP;
    }
    showName(UserName);
    notice_.update(noticeTxt.get(), engine().clock().unscaledTime);
}

void GameManager::answerBackKey() {
    // The achievements screen lies over every page and overlay, so it is the one the back key closes first.
    if (services::GameServices& client = context(engine()).services(); client.achievementsUIShown())
        return client.closeAchievementsUI();
    using Op = void (GameManager::*)();
    // The first open panel in this order is the one the back key closes: the overlays, then the pages.
    const std::pair<const ObjectRef*, Op> overlays[] = {
        {&cashStoreObj, &GameManager::CashStoreHide}, {&soundMenuObj, &GameManager::OptionMenu},
        {&exitMenuObj, &GameManager::cancelMenu},     {&InfomenuObj, &GameManager::InfoMenu},
        {&GarageObj, &GameManager::GaragetoBackMenu},
    };
    // OptionMenu and InfoMenu are toggles. They close here because they are called with their
    // panel already known to be open.
    for (const auto& [panel, op] : overlays)
        if (panels::isActive(*panel)) return (this->*op)();
    // Home is left out on purpose of the order: with no overlay and none of these pages open,
    // control falls through to the exit prompt.
    for (MenuPage id : {MenuPage::Selection, MenuPage::Mode, MenuPage::NormalLevels, MenuPage::TimeLevels})
        if (panels::isActive(this->*page(id).panel)) return backFromPage(id);
    // Unlike ExitMenu(), this path draws no new number. With rang still 0 it shows background 1,
    // and after a draw of 4 it shows 4 again.
    panels::setActive(exitMenuObj, true);
    // One background, as the button shows: the one drawn last, or the first before any draw.
    showExitBackground(rang >= 1 && rang <= kExitBackgrounds ? rang : 1);
    panels::restart(exitAnim);
    panels::setActive(MainMenuObj, false);
}

void GameManager::showCoins() {
    const std::string coins = std::to_string(prefs().get(keys::Tcoins));
    for (const TextRef& text :
         {TotalCoins, ModeCoinsTxt, LevPageTxt, FreeModeCoinsTxt, GarageCoinsTxt, LevPageTxtTIME})
        panels::setText(text, coins);
}

void GameManager::showName(const std::string& name) {
    for (const TextRef& text : {userTxtHome, userTxtSelection, userTxtPlayMode}) panels::setText(text, name);
}

void GameManager::signIn() {
    // The answer can come after the menu has gone; it then has nobody to tell.
    engine::Ref<GameManager> self(this);
    context(engine()).services().authenticate([self](bool) {
        if (GameManager* menu = self.get()) menu->onSignedIn();
    });
}

void GameManager::onSignedIn() {
    const std::string name = context(engine()).services().userName();
    showName(name);
    prefs().set(keys::name, name);
    // update() draws UserName on every frame, so without this line the name shown above would be
    // replaced at the next one.
    UserName = prefs().get(keys::name);
}

}  // namespace game
